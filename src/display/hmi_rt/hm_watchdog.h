// The registry of watched threads. Once started, it checks their health every period and reports to
// a listener; the process itself only registers with it. Any thread may call it.
#pragma once

#include "display/hmi_rt/hm_watched_thread.h"

#include <span>

class cHM_WatchdogListener {
public:
    virtual ~cHM_WatchdogListener() = default;

    // Called from the watchdog's thread after every check, also when no thread failed.
    virtual void onCheck(std::span<cHM_WatchedThread* const> failed,
                         std::span<const int> failedIndexes, int registeredCount) = 0;
};

class cHM_Watchdog : public cHM_Thread {
public:
    static constexpr int kMaxThreads = 19;

    // The priority comes from WATCHDOG_PRIORITY.
    cHM_Watchdog();

    static cHM_Watchdog* getInstance() { return &mInstance; }

    // Before start().
    void configure(platform::Duration period, platform::Duration startDelay,
                   cHM_WatchdogListener* listener);

    // False when the registry is full.
    bool registerThread(cHM_WatchedThread* thread);

    // A destroyed thread is no longer checked; its index stays taken.
    void forgetThread(const cHM_WatchedThread* thread);

    void dumpAll();

private:
    void onStart() override;
    void run() override;
    void checkThreads();

    static cHM_Watchdog mInstance;

    platform::Mutex mRegistryMutex{true}; // recursive: the listener may call back
    std::array<cHM_WatchedThread*, kMaxThreads> mThreads{};
    int mCount = 0;
    platform::Duration mPeriod = 1s;
    platform::Duration mStartDelay{};
    cHM_WatchdogListener* mListener = nullptr;
};
