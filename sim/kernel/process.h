// Runs the process's entry as a thread of the simulated kernel, and ends it. For the host's main
// thread.
#pragma once

#include <optional>

namespace sim {

// The caller drops to the lowest priority, so it returns when the entry first blocks, and later
// always finds the process settled.
void startProcess(int (*entry)());

// The entry's result, once it has returned.
std::optional<int> processResult();

// Makes os_start return, waits for the entry's end and gives its result.
int stopProcess();

} // namespace sim
