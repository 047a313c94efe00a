// Mutexes and conditions, for threads only. Both are constant-initialised, so static ones are ready
// before any constructor runs. A result of type int is 0 or an errno value.
#pragma once

#include "platform/clock.h"
#include "platform/threads.h"

namespace platform {

// Works with std::lock_guard.
class Mutex {
public:
    constexpr explicit Mutex(bool recursive = false) : mRecursive(recursive) {}
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    int lock();          // EDEADLK when the caller holds it and it is not recursive
    int tryLock();       // EBUSY when it cannot be had at once
    int unlock();        // EPERM when the caller does not hold it
    int destroy() const; // EBUSY while it is held

    ThreadId owner() const { return mOwner; }
    int lockCount() const { return mLockCount; }

private:
    friend class Condition;

    void release();

    ThreadId mOwner = kNoThread;
    int mLockCount = 0;
    bool mRecursive;
};

class Condition {
public:
    constexpr Condition() = default;
    Condition(const Condition&) = delete;
    Condition& operator=(const Condition&) = delete;

    // The caller holds the mutex; it is released while waiting.
    int wait(Mutex& mutex);
    // ETIMEDOUT when now() reaches the deadline first.
    int waitUntil(Mutex& mutex, Duration deadline);

    void signal();
    void broadcast();
};

} // namespace platform
