// The host folder that stands for the board's file system. The host's main thread sets it before
// the process starts; from then on any thread may read it.
#pragma once

#include <string>

namespace sim {

// At first, the root that the build filled.
const std::string& boardRoot();
void setBoardRoot(const std::string& folder);

} // namespace sim
