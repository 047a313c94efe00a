// Threads with fixed priorities. Any thread may call these. A result of type int is 0 or an errno
// value.
#pragma once

#include "platform/types.h"

namespace platform {

// Small positive numbers, in the order of creation.
using ThreadId = int;
constexpr ThreadId kNoThread = 0;

// A higher number runs first.
constexpr int kLowestPriority = 1;
constexpr int kDefaultPriority = 10;
constexpr int kHighestPriority = 63;

enum class SchedulingPolicy { Fifo = 1, RoundRobin = 2 };

struct ThreadAttributes {
    const char* name = "";
    int priority = kDefaultPriority;
    SchedulingPolicy policy = SchedulingPolicy::Fifo;
    bool detached = false;
};

using ThreadEntry = void (*)(void* argument);

// The id is stored before the new thread can run.
int createThread(ThreadId& id, const ThreadAttributes& attributes, ThreadEntry entry,
                 void* argument = nullptr);
int joinThread(ThreadId id);

ThreadId currentThread();
int currentPriority();

// Lets the calling thread reach registers, and attach and mask interrupts.
bool acquireIoPrivilege();

} // namespace platform
