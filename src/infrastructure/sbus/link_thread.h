// Starts one of the link's threads, which last as long as the process.
#pragma once

#include "platform/threads.h"

namespace sbus {

struct LinkThread {
    const char* name;
    platform::ThreadEntry entry;
    const char* failureLine;
    // Printed with the thread's id.
    const char* successFormat;
};

void startLinkThread(const LinkThread& thread, int priority, platform::ThreadId& id);

} // namespace sbus
