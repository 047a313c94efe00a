/*
 * Times the cycles of a thread and compares their durations and gaps with limits. The thread's own
 * loop stamps the start and end around runCycle(), while the watchdog calls isAlive() from its
 * thread; mLock guards the times, maxima and counters they share. During a cycle the duration is
 * measured live and the gap is already settled; between cycles it is the other way round. That way
 * both a stuck cycle and a following cycle that fails to begin are noticed.
 */
#include "display/hmi_rt/hm_watched_thread.h"

#include "display/hmi_rt/hm_trace_logger.h"
#include "display/hmi_rt/hm_watchdog.h"

#include <limits>

namespace {

constexpr i32 kForgivenFailures = 4;

u32 nowMs() { return static_cast<u32>(platform::now() / 1ms); }

// Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
// 0x00000010 gives 32.
i32 millisecondsSince(u32 time) { return static_cast<i32>(nowMs() - time); }

} // namespace

cHM_WatchedThread::cHM_WatchedThread(const char* name, i32 durationLimit, i32 gapLimit,
                                     i32 durationLimitEarly, i32 gapLimitEarly, i32 resetCycles,
                                     bool detached)
    : cHM_Thread(name, detached), mDuration{.limit = durationLimit,
                                            .earlyLimit = durationLimitEarly},
      mGap{.limit = gapLimit, .earlyLimit = gapLimitEarly}, mResetCycles(resetCycles) {
    // The members that isAlive() reads are initialised by now, so the watchdog may call it before
    // a derived constructor has finished.
    const bool watched = cHM_Watchdog::getInstance()->registerThread(this);
    HM_ASSERT(watched);
}

cHM_WatchedThread::~cHM_WatchedThread() { cHM_Watchdog::getInstance()->forgetThread(this); }

void cHM_WatchedThread::Measure::record(i32 value, i32 cycle) {
    if (value > max) {
        max = value;
        maxCycle = cycle;
    }
}

void cHM_WatchedThread::run() {
    while (!stopRequested() && !isFinished()) {
        waitNextCycle();
        beginCycle();
        runCycle();
        endCycle();
    }
    onExit();
}

void cHM_WatchedThread::beginCycle() {
    const cHM_MutexGuard guard(&mLock);
    mCycleStart = nowMs();
    // The first cycle has no predecessor, hence no gap to record.
    if (mCycleEnded) {
        mGap.last = millisecondsSince(mCycleEnd);
        mGap.record(mGap.last, mCycles);
    }
    mBusy = true;
}

void cHM_WatchedThread::endCycle() {
    const cHM_MutexGuard guard(&mLock);
    // Stops at the maximum instead of overflowing, which could also bring the early limits back.
    if (mCycles < std::numeric_limits<i32>::max()) {
        ++mCycles;
    }
    mCycleEnd = nowMs();
    mCycleEnded = true;
    // Clears the start-up maxima before this cycle's duration is recorded, so that duration
    // becomes the first new maximum.
    if (mCycles == mResetCycles) {
        dumpStatistics();
        mGap.max = mDuration.max = 0;
    }
    mDuration.last = millisecondsSince(mCycleStart);
    mDuration.record(mDuration.last, mCycles);
    mBusy = false;
}

bool cHM_WatchedThread::withinLimit(const Measure& measure, i32 value) const {
    // With mResetCycles at 10, the early limit applies while mCycles is 0 to 9. A value equal to
    // the limit already fails.
    return value < (mCycles < mResetCycles ? measure.earlyLimit : measure.limit);
}

bool cHM_WatchedThread::checkCycleGap() {
    const cHM_MutexGuard guard(&mLock);
    if (mGap.limit <= 0 || !mCycleEnded) {
        return true;
    }
    if (mBusy) {
        return withinLimit(mGap, mGap.last);
    }
    const i32 gap = millisecondsSince(mCycleEnd);
    mGap.record(gap, mCycles);
    return withinLimit(mGap, gap);
}

bool cHM_WatchedThread::checkCycleDuration() {
    const cHM_MutexGuard guard(&mLock);
    if (mDuration.limit <= 0) {
        return true;
    }
    if (!mBusy) {
        return withinLimit(mDuration, mDuration.last);
    }
    const i32 duration = millisecondsSince(mCycleStart);
    mDuration.record(duration, mCycles);
    return withinLimit(mDuration, duration);
}

bool cHM_WatchedThread::isAlive() {
    // When the duration check fails, the gap check is skipped, so one call counts as at most one
    // failure.
    if (checkCycleDuration() && checkCycleGap()) {
        return true;
    }
    const cHM_MutexGuard guard(&mLock);
    // Nothing sets mFailures back, so the four forgiven failures are for the thread's whole life
    // and need not be consecutive.
    if (mFailures == kForgivenFailures) {
        return false;
    }
    ++mFailures;
    mGap.max = mDuration.max = 0;
    return true;
}

i32 cHM_WatchedThread::getLastGap() {
    const cHM_MutexGuard guard(&mLock);
    return mBusy ? mGap.last : kNotAvailable;
}

i32 cHM_WatchedThread::getLastDuration() {
    const cHM_MutexGuard guard(&mLock);
    return mBusy ? kNotAvailable : mDuration.last;
}
