// The convention that the charts share, and the chart timeouts.
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/timers.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Event : i32 { None = -1, Start = 0, Outer = 1, Inner = 2 };

std::vector<std::string> actions;
// The chart is bound to this variable, and note() appends its value, so each action shows which
// event was current when it ran.
Event current = Event::None;

void note(const std::string& what) {
    actions.push_back(what + std::to_string(static_cast<int>(current)));
}

void duringRun(Event event);
Chart<Event> chart{current, [] { note("entry "); }, duringRun};

// Outer raises Inner in two ways from within its own run. The broadcast enters this function
// again, while direct() calls only the given region.
void duringRun(Event event) {
    if (event == Event::Outer) {
        chart.broadcast(Event::Inner);
        chart.direct(Event::Inner, [](Event) { note("region "); });
    }
    note("run ");
}

TEST(Chart, RunsOnlyAfterItWasActivatedAndThenStarted) {
    chart.broadcast(Event::Start);
    chart.broadcast(Event::Inner);
    chart.direct(Event::Inner, duringRun);
    EXPECT_THAT(actions, IsEmpty());

    chart.broadcast(Event::Start);
    chart.broadcast(Event::Start);
    EXPECT_THAT(actions, ElementsAre("entry 0", "run 0"));
}

TEST(Chart, ANestedEventCompletesBeforeTheOuterOneGoesOn) {
    chart.gateway();
    chart.broadcast(Event::Start);
    chart.broadcast(Event::Outer);
    // The broadcast of Inner gives "run 2", the direct call "region 2", and only then does the
    // outer run finish as "run 1", with its own event current again.
    EXPECT_THAT(actions, ElementsAre("entry 0", "run 2", "region 2", "run 1"));
    EXPECT_EQ(current, Event::None);
}

// 0 when nothing runs out within a second.
int ticksUntilExpiry() {
    // 20 ticks make up the second, at 50 ms each.
    for (int tick = 1; tick <= 20; ++tick) {
        if (HmiTimeoutTick()) {
            return tick;
        }
    }
    return 0;
}

TEST(Timeouts, RunOutOnceAfterWholeTicks) {
    // Times are cut down to whole ticks of 50 ms but last at least one: 149 gives 2, and 0 gives
    // 1.
    for (const auto& [ms, ticks] :
         {std::pair{0U, 1}, {49U, 1}, {100U, 2}, {149U, 2}, {1000U, 20}}) {
        HmiTimeoutStart(HmiTimeoutId::Spare, 50);
        // Starting again replaces the 50 ms, which would otherwise run out at the first tick.
        HmiTimeoutStart(HmiTimeoutId::Spare, ms);
        EXPECT_EQ(ticksUntilExpiry(), ticks) << ms;
    }
    HmiTimeoutStart(HmiTimeoutId::Spare, 100);
    HmiTimeoutStop(HmiTimeoutId::Spare);
    // Starting this id must have no effect, so after the stop nothing is left to run out.
    HmiTimeoutStart(HmiTimeoutId{27}, 100);
    EXPECT_EQ(ticksUntilExpiry(), 0);
}

} // namespace
