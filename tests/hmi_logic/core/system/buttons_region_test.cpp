// The button regions on their own. This file stands in for the rest of the system chart, and notes
// what they broadcast and when.
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system/regions.h"
#include "hmi_logic/core/system_chart.h"

#include <gmock/gmock.h>

namespace {

using namespace system_chart;
using enum SystemEvent;
using testing::IsEmpty;

using Heard = std::vector<std::pair<u32, SystemEvent>>;

// The time of the test, which only wait() moves on. Every broadcast is stamped with it.
u32 nowMs = 0;
Heard heard;

class Buttons : public testing::Test {
protected:
    Buttons() {
        // Whatever entering the regions broadcasts is dropped, so a test hears only what it
        // causes.
        enterButtons();
        startAfresh();
    }

    static void startAfresh() {
        nowMs = 0;
        heard.clear();
    }

    static void wait(u32 ms) {
        // The clock moves before the tick, so a timeout is stamped with the time at which it runs
        // out. A wait that is not a whole number of ticks is rounded up.
        for (const u32 end = nowMs + ms; nowMs < end;) {
            nowMs += kTimeoutTickMs;
            HmiTimeoutTick();
        }
    }

    static void change(Pad pad, Button button, bool pressed) {
        buttonRegions(rawButtonEvent(pad, button, pressed));
    }

    // Waits on after the release, so that a timeout left running would be heard.
    static Heard hold(Pad pad, Button button, u32 ms) {
        // Time starts at 0 with the press, so the stamps below are times since the press.
        startAfresh();
        change(pad, button, true);
        wait(ms);
        change(pad, button, false);
        wait(5000);
        return heard;
    }
};

TEST_F(Buttons, AHoldPassesItsStagesUntilTheRelease) {
    // Stages depend on the pad and the button. The left Ok has all of them, the Left buttons of
    // both pads only the one at 2 s, and the right Ok none. A release at 300 ms cuts off
    // everything after the 250 ms stage.
    EXPECT_EQ(hold(Pad::Left, Button::Ok, 300),
              (Heard{{0, LeftPadOkPressed}, {250, LeftPadOkHeld250ms}, {300, LeftPadOkReleased}}));
    EXPECT_EQ(hold(Pad::Left, Button::Ok, 300'000), (Heard{{0, LeftPadOkPressed},
                                                           {250, LeftPadOkHeld250ms},
                                                           {500, LeftPadOkHeld500ms},
                                                           {2000, LeftPadOkHeld2s},
                                                           {3000, LeftPadOkHeld3s},
                                                           {120'000, LeftPadOkStuck},
                                                           {300'000, LeftPadOkReleased}}));
    EXPECT_EQ(
        hold(Pad::Left, Button::Left, 2500),
        (Heard{{0, LeftPadLeftPressed}, {2000, LeftPadLeftHeld2s}, {2500, LeftPadLeftReleased}}));
    EXPECT_EQ(hold(Pad::Right, Button::Left, 5000), (Heard{{0, RightPadLeftPressed},
                                                           {2000, RightPadLeftHeld2s},
                                                           {5000, RightPadLeftReleased}}));
    EXPECT_EQ(hold(Pad::Right, Button::Ok, 130'000),
              (Heard{{0, RightPadOkPressed}, {130'000, RightPadOkReleased}}));
}

TEST_F(Buttons, OnlyTheLeftPadsUpAndDownRepeatAndOnlyWhenAsked) {
    // Two events are the press and the release, so nothing was repeated.
    EXPECT_THAT(hold(Pad::Left, Button::Up, 600), testing::SizeIs(2));
    state.fastRepeat = true;
    EXPECT_THAT(hold(Pad::Right, Button::Up, 600), testing::SizeIs(2));
    // The first repeat comes after 250 ms and the others 150 ms apart. The one due at 700 is
    // stopped by the release at 600.
    EXPECT_EQ(hold(Pad::Left, Button::Up, 600), (Heard{{0, LeftPadUpPressed},
                                                       {250, LeftPadUpRepeated},
                                                       {400, LeftPadUpRepeated},
                                                       {550, LeftPadUpRepeated},
                                                       {600, LeftPadUpReleased}}));
}

TEST_F(Buttons, AHeldButtonAdoptsTheRepeatModeAtOnce) {
    change(Pad::Left, Button::Down, true);
    wait(500);
    // Switched on at 500 ms into the hold, so the first repeat is due 250 ms later, at 750, and
    // not at once.
    buttonRegions(LeftPadDownFastRepeatOn);
    wait(200);
    // This comes at 700 ms, while the delay runs, and must not start it again, or the first repeat
    // would move to 950.
    buttonRegions(LeftPadDownFastRepeatOn); // every list page says so again
    wait(250);
    // At 950 ms, before the repeat that would follow at 1050.
    buttonRegions(LeftPadDownFastRepeatOff);
    wait(500);
    EXPECT_EQ(
        heard,
        (Heard{{0, LeftPadDownPressed}, {750, LeftPadDownRepeated}, {900, LeftPadDownRepeated}}));
}

TEST_F(Buttons, BlockingSilencesAHoldAndEndsWithOneReleaseOfEach) {
    state.fastRepeat = true;
    change(Pad::Left, Button::Down, true);
    // Drops the press of Down, which was heard before the blocking began.
    startAfresh();
    u8AbnormalVoltage = 1;
    buttonBlocking(Reevaluate);
    // A press during the blocking must not be heard, nor the repeat and release of a button that
    // was already down.
    change(Pad::Left, Button::Right, true);
    wait(100);
    EXPECT_THAT(heard, IsEmpty());

    // The timeouts of the first press are still running.
    u8AbnormalVoltage = 0;
    // Ending the block broadcasts a release for all ten buttons, pressed or not, at 100 ms. After
    // that the old timeouts run out silently, and letting go of Down adds no second release.
    buttonBlocking(Reevaluate);
    wait(5000);
    change(Pad::Left, Button::Down, false);
    Heard releases;
    for (const SystemEvent event :
         {RightPadOkReleased, LeftPadOkReleased, RightPadUpReleased, LeftPadUpReleased,
          RightPadDownReleased, LeftPadDownReleased, RightPadLeftReleased, LeftPadLeftReleased,
          RightPadRightReleased, LeftPadRightReleased}) {
        releases.emplace_back(100, event);
    }
    EXPECT_EQ(heard, releases);
}

} // namespace

// Records the event instead of passing it on to other regions.
void system_chart::broadcast(SystemEvent event) { heard.emplace_back(nowMs, event); }

// Closes the loop for wait(): a timeout that runs out during a tick comes back to the regions as
// an event of its button, and their answer is recorded above.
void hmi_system_model_timer_expired(HmiTimeoutId id) { buttonRegions(buttonTimeoutEvent(id)); }
