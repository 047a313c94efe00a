// Asks the infotainment unit for its lists. They arrive in the list browser's globals, which hold
// one list at a time. Logic task only.
#pragma once

#include "hmi_logic/core/signals/infotainment_signals.h"

enum class ListRequest : u8 { Phone = 0, PhoneNumbers = 1, Entertainment = 2 };

// A phone list that does not come within two seconds runs out the list request's timeout. `entry`
// counts from 1 and says whose numbers are wanted.
bool InfotainListRequest(ListRequest request, u8 entry = 0);

void InfotainListBrowserClear();

// Tells the unit that the driver has seen that a media source cannot be used.
bool InfotainSendListClear();

namespace infotainment {

inline constexpr u32 kListEntriesCarried = u8InfotainListBrowserStrings.size();

// Such a list is shown with two more rows, which say where the rest can be found.
inline bool listGoesOn() { return u8InfotainListBrowserListEntries > kListEntriesCarried; }

} // namespace infotainment
