/*
 * Keeps a fixed table of watched threads and, on its own thread, asks the registered ones for
 * their health once per period, then hands the failures to the listener. Threads enter the table
 * in the cHM_WatchedThread constructor and leave it in the destructor. The registry mutex stays
 * held through the checks and the listener call, so a thread being destroyed waits for a running
 * check to end. configure() takes no lock, which is why it has to come before start().
 */
#include "display/hmi_rt/hm_watchdog.h"

#include "display/hmi_rt/hm_trace_logger.h"
#include "display/hmi_rt/static_order.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace {

constexpr int kDefaultWatchdogPriority = 41;

} // namespace

[[gnu::init_priority(static_order::kWatchdog)]] cHM_Watchdog cHM_Watchdog::mInstance;

cHM_Watchdog::cHM_Watchdog() : cHM_Thread("Watchdog", false) {
    const char* priority = std::getenv("WATCHDOG_PRIORITY");
    setPriority(priority != nullptr ? std::atoi(priority) : kDefaultWatchdogPriority,
                schedRoundRobin);
}

void cHM_Watchdog::configure(platform::Duration period, platform::Duration startDelay,
                             cHM_WatchdogListener* listener) {
    mPeriod = period;
    mStartDelay = startDelay;
    mListener = listener;
}

bool cHM_Watchdog::registerThread(cHM_WatchedThread* thread) {
    const std::lock_guard lock(mRegistryMutex);
    // Slots are not reused, so the 20th registration is refused even when earlier threads are
    // gone.
    if (mCount == kMaxThreads) {
        return false;
    }
    HM_TRACE_INFO(TraceModule::Thread, "Watchdog: monitoring thread %s on index %d",
                  thread->getName(), mCount);
    mThreads[mCount++] = thread;
    return true;
}

void cHM_Watchdog::forgetThread(const cHM_WatchedThread* thread) {
    const std::lock_guard lock(mRegistryMutex);
    if (auto* entry = std::find(mThreads.begin(), mThreads.end(), thread);
        entry != mThreads.end()) {
        *entry = nullptr;
    }
}

void cHM_Watchdog::dumpAll() {
    const std::lock_guard lock(mRegistryMutex);
    for (const cHM_WatchedThread* thread : mThreads) {
        if (thread != nullptr) {
            thread->dumpStatistics();
        }
    }
}

void cHM_Watchdog::onStart() { platform::sleepFor(mStartDelay); }

void cHM_Watchdog::run() {
    HM_TRACE_INFO(TraceModule::Thread, "Watchdog: thread is now running");
    while (!stopRequested()) {
        // Taken before the checks so that their time counts towards the period: with 1 s and
        // checks of 200 ms, the sleep is 800 ms. After an overrun the next round begins at once.
        const platform::Duration nextCheck = platform::now() + mPeriod;
        checkThreads();
        if (const platform::Duration rest = nextCheck - platform::now(); rest > 0ns) {
            platform::sleepFor(rest);
        }
    }
}

void cHM_Watchdog::checkThreads() {
    std::array<cHM_WatchedThread*, kMaxThreads> failed{};
    std::array<int, kMaxThreads> failedIndexes{};
    std::size_t failedCount = 0;

    const std::lock_guard lock(mRegistryMutex);
    for (int index = 0; index < mCount; ++index) {
        // isAlive() may use up one of the thread's forgiven failures, so it is called just once
        // per round.
        if (mThreads[index] != nullptr && !mThreads[index]->isAlive()) {
            failed[failedCount] = mThreads[index];
            failedIndexes[failedCount++] = index;
        }
    }
    if (mListener != nullptr) {
        // The two spans run in parallel and point into local arrays, so they are valid only during
        // the call. mCount still includes forgotten threads.
        mListener->onCheck(std::span(failed).first(failedCount),
                           std::span(failedIndexes).first(failedCount), mCount);
    }
}
