// A cyclic thread that measures how long its cycles take and how far apart they are, and judges its
// own health by that. Any thread may ask. All times are milliseconds.
#pragma once

#include "display/hmi_rt/hm_thread.h"

class cHM_WatchedThread : public cHM_Thread {
public:
    static constexpr i32 kNotAvailable = -1;

    // The early limits hold for the first resetCycles cycles. A regular limit of 0 turns its check
    // off. The thread registers with the watchdog.
    cHM_WatchedThread(const char* name, i32 durationLimit, i32 gapLimit, i32 durationLimitEarly,
                      i32 gapLimitEarly, i32 resetCycles, bool detached);
    ~cHM_WatchedThread() override;

    bool checkCycleGap();
    bool checkCycleDuration();

    // The first four failed checks are forgiven.
    bool isAlive();

    // The gap before the running cycle, and the duration of the last one while none runs.
    i32 getLastGap();
    i32 getLastDuration();

    // Called when the early cycles are over, and by the watchdog's dump.
    void dumpStatistics() const {}

protected:
    void run() override;

    virtual bool isFinished() { return false; }
    virtual void waitNextCycle() = 0;
    virtual void runCycle() = 0;
    virtual void onExit() {}

private:
    struct Measure {
        void record(i32 value, i32 cycle);

        i32 limit;
        i32 earlyLimit;
        i32 last = 0;
        i32 max = 0;
        i32 maxCycle = 0;
    };

    void beginCycle();
    void endCycle();
    bool withinLimit(const Measure& measure, i32 value) const;

    cHM_Mutex mLock{"WatchedThread_lock"};
    Measure mDuration;
    Measure mGap;
    bool mBusy = false;
    bool mCycleEnded = false;
    u32 mCycleStart = 0;
    u32 mCycleEnd = 0;
    i32 mCycles = 0;
    i32 mResetCycles;
    i32 mFailures = 0;
};
