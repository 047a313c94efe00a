// The base of every thread object: a named thread with three overridable steps and a cooperative
// stop request. Any thread may start, stop or dump one.
#pragma once

#include "display/hmi_rt/hm_mutex.h"
#include "platform/threads.h"

#include <atomic>

class cHM_Thread {
public:
    static constexpr auto schedRoundRobin = platform::SchedulingPolicy::RoundRobin;
    static constexpr platform::ThreadId kNotRunning = -1;

    cHM_Thread(const char* inName, bool detached);
    virtual ~cHM_Thread();
    cHM_Thread(const cHM_Thread&) = delete;
    cHM_Thread& operator=(const cHM_Thread&) = delete;

    // Takes effect at the next start.
    void setPriority(int priority, platform::SchedulingPolicy policy);
    int getPriority() const { return mPriority; }

    // On a thread that is already started, this only withdraws a stop request.
    void start();
    void stop(bool wait);

    const char* getName() const { return mName.c_str(); }
    platform::ThreadId getThreadId() const { return mRunning ? mThreadId.load() : kNotRunning; }
    bool isCurrentThread() const { return platform::currentThread() == mThreadId; }

    void dump() const;
    static void dumpAll();

protected:
    virtual void onStart() {}
    virtual void run() {}
    virtual void onStop() {}

    bool stopRequested() const { return mStopRequest; }

private:
    static void entryPoint(void* inThis);
    void runSteps();

    static cHM_Thread* mHead;
    static cHM_Mutex mMutex;

    std::atomic<platform::ThreadId> mThreadId = platform::kNoThread;
    int mPriority = platform::kDefaultPriority;
    platform::SchedulingPolicy mPolicy = schedRoundRobin;
    bool mDetached;
    std::atomic<bool> mRunning = false;
    std::atomic<bool> mStopRequest = false;
    std::atomic<bool> mStarted = false;
    ObjectName mName;
    cHM_Thread* mNext = nullptr;
};
