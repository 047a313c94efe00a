// What the boot code and the kernel publish about the board. Constant; any thread may ask.
#pragma once

#include "platform/clock.h"

#include <optional>
#include <string_view>

namespace platform {

struct SystemClock {
    Duration tickPeriod;
    int interruptLine;
};

SystemClock systemClock();

// The word that follows the tag's header in the named hardware-information item.
std::optional<u32> findHardwareInfo(std::string_view item, std::string_view tag);

} // namespace platform
