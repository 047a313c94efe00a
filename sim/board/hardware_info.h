// What the boot code leaves in the system page: the results of its four memory tests. Tests change
// them from a thread of the simulated kernel; the process finds them through the system page.
#pragma once

#include "platform/types.h"

#include <optional>

namespace sim {

// One byte a test, 0x55 when it passed, as all have at first. With nothing, the item is missing.
void setMemoryTestResults(std::optional<u32> results);

} // namespace sim
