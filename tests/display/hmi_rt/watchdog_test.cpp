/*
 * Runs watched threads with chosen sleep times and checks when a gap or a cycle counts as too
 * long, and how the watchdog reports a thread that hangs. Each sleep in a test places the next
 * check at a known point of a cycle, so the sleeps and the limits have to be changed together.
 */
#include "display/hmi_rt/hm_watchdog.h"
#include "tests/display/hmi_rt/trace_echo.h"

#include <list>

namespace {

constexpr i32 kLimit = 10;
constexpr i32 kEarlyLimit = 50;
constexpr i32 kEarlyCycles = 3;

class Cyclic : public cHM_WatchedThread {
public:
    Cyclic(platform::Duration gap, platform::Duration duration, i32 limit = kLimit)
        : cHM_WatchedThread("Cyclic", limit, limit, kEarlyLimit, kEarlyLimit, kEarlyCycles, false),
          mGapTime(gap), mCycleTime(duration) {}
    // Stops the thread here and not in the base class, because the thread runs this class's
    // overrides and reads its two durations.
    ~Cyclic() override { stop(true); }

private:
    void waitNextCycle() override { platform::sleepFor(mGapTime); }
    void runCycle() override { platform::sleepFor(mCycleTime); }

    platform::Duration mGapTime;
    platform::Duration mCycleTime;
};

TEST(WatchedThread, EarlyLimitsHoldForTheFirstCyclesOnly) {
    Cyclic slow(20ms, 20ms);
    Cyclic unchecked(20ms, 20ms, 0);
    slow.start();
    unchecked.start();

    platform::sleepFor(75ms); // in the second cycle
    // A cycle takes 40 ms, so at 75 ms the second gap (40 to 60) is complete and the duration
    // still running reads -1.
    EXPECT_EQ(slow.getLastGap(), 20);
    EXPECT_EQ(slow.getLastDuration(), -1);
    EXPECT_TRUE(slow.checkCycleGap());
    EXPECT_TRUE(slow.checkCycleDuration());

    platform::sleepFor(50ms); // 5 ms after the third
    EXPECT_TRUE(slow.checkCycleGap());
    // After three cycles the limit falls from 50 to 10: the last duration of 20 is now too long,
    // while the new gap has lasted only 5 ms.
    EXPECT_FALSE(slow.checkCycleDuration());
    platform::sleepFor(10ms);
    EXPECT_FALSE(slow.checkCycleGap());
    EXPECT_TRUE(unchecked.checkCycleGap() && unchecked.checkCycleDuration());

    // Each call in the failing state counts, and the first four are tolerated.
    for (int failure = 1; failure <= 6; ++failure) {
        EXPECT_EQ(slow.isAlive(), failure <= 4) << failure;
    }
}

class Report : public cHM_WatchdogListener {
public:
    void onCheck(std::span<cHM_WatchedThread* const> /*failed*/, std::span<const int> failedIndexes,
                 int registeredCount) override {
        indexes.assign(failedIndexes.begin(), failedIndexes.end());
        registered = registeredCount;
    }

    std::vector<int> indexes;
    int registered = 0;
};

TEST(Watchdog, ReportsTheThreadThatHangsAndSkipsDestroyedOnes) {
    Cyclic healthy(2ms, 2ms);
    // Takes index 1 and keeps it after its destruction, so the hanging thread gets index 2 and the
    // count is 3.
    std::make_unique<Cyclic>(1ms, 1h).reset();
    Cyclic hanging(1ms, 1h);
    healthy.start();
    hanging.start();

    Report report;
    cHM_Watchdog& watchdog = *cHM_Watchdog::getInstance();
    watchdog.configure(100ms, 100ms, &report);
    watchdog.start();
    platform::sleepFor(450ms);
    EXPECT_THAT(report.indexes, testing::IsEmpty());
    // The fifth failing check, at about 500 ms, is the first to be reported.
    platform::sleepFor(100ms);
    EXPECT_THAT(report.indexes, testing::ElementsAre(2));
    EXPECT_EQ(report.registered, 3);
    // The watchdog holds a pointer to the local report, so it stops before the report goes.
    watchdog.stop(true);
    healthy.stop(true);
}

TEST(Watchdog, RefusesTheTwentiethThread) {
    TraceEcho echo;
    std::list<Cyclic> threads;
    while (threads.size() < 19) {
        threads.emplace_back(1ms, 1ms);
    }
    EXPECT_THAT(echo.take(), testing::EndsWith("monitoring thread Cyclic on index 18\n"));
    threads.emplace_back(1ms, 1ms);
    EXPECT_THAT(echo.take(), testing::EndsWith("watched assertion failed\n"));
}

TEST(Watchdog, TakesItsPriorityFromTheEnvironment) {
    unsetenv("WATCHDOG_PRIORITY");
    EXPECT_EQ(cHM_Watchdog().getPriority(), 41);
    setenv("WATCHDOG_PRIORITY", "50", 1);
    EXPECT_EQ(cHM_Watchdog().getPriority(), 50);
}

} // namespace
