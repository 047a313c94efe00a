// The reconfigurable telltales that are on: a list, in the order in which they came on, and one
// that does not cycle. Logic task only.
#pragma once

#include "display/hmi_view/screens/warning_decks.h"

// A telltale is known by the code that shows it.
using WrnRttId = TelltaleCode;

inline constexpr u16 kRttListCapacity = 19;

// Set by a change, and cleared by the paging once it has taken it into account.
inline bool bWrnRttInserted = false;
inline bool bWrnRttRemoved = false;
inline bool bWrnNonCycleRttInserted = false;
inline bool bWrnNonCycleRttRemoved = false;

// Switching on what is on, or off what is off, changes nothing.
void wrn_SetRtt(WrnRttId id, bool on);
u16 wrn_GetRttCount();

// Positions count from 1; there is None at any that is not taken.
WrnRttId wrn_GetRttEntry(u16 position);

// The non-cycling telltale is always the number of buckled belts.
void wrn_SetNonCycleRtt(bool on);
bool wrn_HasNonCycleRtt();
