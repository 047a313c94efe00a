// The host folder that stands for the board's file system.
#pragma once

#include <string>

namespace sim {

// At first, the root that the build filled.
const std::string& boardRoot();
void setBoardRoot(const std::string& folder);

} // namespace sim
