/*
 * Starts, joins and ranks simulated threads on the one Scheduler. Its sim half serves the host
 * side and the platform half gives the program its thread calls with errno-style results. Creating
 * a thread and changing a priority both end in a checkpoint, where a more urgent thread can take
 * over before the call returns.
 */
#include "platform/threads.h"

#include "sim/kernel/scheduler.h"

#include <cerrno>
#include <sched.h>

namespace sim {

platform::ThreadId spawn(std::string name, int priority, std::function<void()> body) {
    Scheduler& scheduler = Scheduler::instance();
    const platform::ThreadId id = scheduler.create(std::move(name), priority, std::move(body)).id;
    scheduler.checkpoint();
    return id;
}

void setCurrentPriority(int priority) {
    Scheduler::instance().current().priority = priority;
    Scheduler::instance().checkpoint();
}

// The affinity applies to the calling host thread and is inherited by threads it starts later, so
// the call belongs before those. When the core is unknown (-1), nothing is pinned.
void keepToOneCore() {
    if (const int core = sched_getcpu(); core >= 0) {
        cpu_set_t cores{};
        CPU_SET(core, &cores);
        sched_setaffinity(0, sizeof cores, &cores);
    }
}

} // namespace sim

namespace platform {

using sim::Scheduler;
using sim::Thread;

// The policy makes no difference here: code takes no time, so no time slice ever runs out.
int createThread(ThreadId& id, const ThreadAttributes& attributes, ThreadEntry entry,
                 void* argument) {
    if (entry == nullptr || attributes.priority < kLowestPriority ||
        attributes.priority > kHighestPriority) {
        return EINVAL;
    }
    Scheduler& scheduler = Scheduler::instance();
    Thread& thread = scheduler.create(attributes.name, attributes.priority,
                                      [entry, argument] { entry(argument); });
    // Filled in before the checkpoint, because the new thread may already run there and look at
    // both.
    thread.detached = attributes.detached;
    id = thread.id;
    scheduler.checkpoint();
    return 0;
}

int joinThread(ThreadId id) {
    Scheduler& scheduler = Scheduler::instance();
    const Thread* thread = scheduler.find(id);
    if (thread == nullptr) {
        return ESRCH;
    }
    if (thread->detached) {
        return EINVAL;
    }
    if (thread == &scheduler.current()) {
        return EDEADLK;
    }
    // The Thread's own address is the object waited on. One that has already finished would wake
    // nobody again, so the join returns at once.
    if (thread->state != Thread::State::Finished) {
        scheduler.block(thread, "the end of a thread");
    }
    return 0;
}

ThreadId currentThread() { return Scheduler::instance().current().id; }

int currentPriority() { return Scheduler::instance().current().priority; }

bool acquireIoPrivilege() { return true; }

} // namespace platform
