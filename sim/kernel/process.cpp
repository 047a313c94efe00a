/*
 * Spawns the entry as a kernel thread and keeps its result, which stays empty until the entry
 * returns.
 */
#include "sim/kernel/process.h"

#include "sim/kernel/kernel.h"
#include "sim/kernel/os_layer.h"

namespace sim {

namespace {

platform::ThreadId mainThread = platform::kNoThread;
std::optional<int> result;

} // namespace

void startProcess(int (*entry)()) {
    setCurrentPriority(platform::kLowestPriority);
    mainThread = spawn("main", platform::kDefaultPriority, [entry] { result = entry(); });
}

std::optional<int> processResult() { return result; }

int stopProcess() {
    shutDownOsLayer();
    // Joined only after the shutdown request, since an entry waiting in os_start could not end
    // before it.
    platform::joinThread(mainThread);
    return result.value_or(0);
}

} // namespace sim
