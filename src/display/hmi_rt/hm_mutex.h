// Named mutexes that can be dumped to the trace log, a scoped lock and a condition. For threads
// only. Failures are logged and execution goes on.
#pragma once

#include "display/hmi_rt/object_chain.h"
#include "platform/mutex.h"

#include <atomic>

class cHM_Mutex {
public:
    explicit cHM_Mutex(const char* inName, bool recursive = false);
    ~cHM_Mutex();
    cHM_Mutex(const cHM_Mutex&) = delete;
    cHM_Mutex& operator=(const cHM_Mutex&) = delete;

    void lock();
    void unlock();
    bool tryLock();

    void dump() const;
    static void dumpAll();

private:
    friend class cHM_Condition;

    // Follows the last call; it only serves the dump.
    enum class State { Unlocked, Locking, Trying, Locked };

    static cHM_Mutex* mHead;

    platform::Mutex mMutex;
    ObjectName mName;
    std::atomic<State> mState = State::Unlocked;
    cHM_Mutex* mNext = nullptr;
};

class [[nodiscard]] cHM_MutexGuard {
public:
    explicit cHM_MutexGuard(cHM_Mutex* inMutex);
    ~cHM_MutexGuard();
    cHM_MutexGuard(const cHM_MutexGuard&) = delete;
    cHM_MutexGuard& operator=(const cHM_MutexGuard&) = delete;

private:
    cHM_Mutex* mMutex;
};

class cHM_Condition {
public:
    void signal(bool broadcast = false);

    // The caller holds the mutex.
    void wait(cHM_Mutex& mutex);
    // The deadline is on platform::now(); true when the wait timed out.
    bool timedWait(cHM_Mutex& mutex, platform::Duration deadline);

private:
    platform::Condition mCondition;
};
