// Who is on the line: the caller ids of the call in front and of the one behind it. Logic task
// only.
#pragma once

#include "display/hmi_view/screens/info_decks.h"
#include "display/hmi_view/wide_text.h"

enum class CallerSlot : u8 { Primary = 0, Secondary = 1 };

// Files the caller id that was received last, and tells the charts.
void PhnUpdateCallerId();

// The value of u8PhoneCallSwitchStatus that swaps the slots; any other does nothing.
inline constexpr u8 kCallsSwitched = 1;
void PhnSwapCallerIds(u8 switchStatus);

namespace infotainment {

struct Caller {
    Line text{};
    PhoneIcon icon = PhoneIcon::None;
};

// The name, or else the number, or else the word for an unknown caller.
Caller callerIn(CallerSlot slot);

} // namespace infotainment
