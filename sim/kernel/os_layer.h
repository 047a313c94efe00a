// The simulated board's own handle on the OS abstraction layer. For the host's main thread.
#pragma once

namespace sim {

// Lets os_start return, now or as soon as it is called.
void shutDownOsLayer();

} // namespace sim
