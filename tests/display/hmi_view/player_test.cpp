// The player and the objects that it plays, against the real engine and driver.
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_view.h"
#include "display/hmi_view/view_animation/hm_layer_view.h"
#include "display/target/driver_layers.h"
#include "tests/support/view_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names of the design that nothing else moves.
constexpr const wchar_t* kFirst = L"redline_offset_x";
constexpr const wchar_t* kSecond = L"redline_offset_y";

// Starts the graphics without revealing anything, so that a test sees only the values of its own
// objects.
class Player : public ViewFixture {
protected:
    void SetUp() override { initialise(); }
    static cHM_ViewPlayer& player() { return cHM_ViewPlayer::getInstance(); }
};

TEST_F(Player, LayersComeOnInTheSecondFrameAfterTheDisplay) {
    const auto updatesEnabled = [] { return DrvLayerUpdate(view::kDisplayUnit, 2, false); };
    wait(100ms);
    EXPECT_FALSE(updatesEnabled());
    // Frames alone don't enable the layers, as the first check shows. The count starts with this
    // call, and one frame after it is still too early.
    HmiGfxDisplayOn();
    wait(view::kFramePeriod);
    EXPECT_FALSE(updatesEnabled());
    wait(3 * view::kFramePeriod);
    EXPECT_TRUE(updatesEnabled());
}

TEST_F(Player, AForwarderSendsItsLatestValueAfterBothDelays) {
    view::Forwarder forwarder(kFirst, 40);
    // Without resolve() the name has no target yet, so this value is lost and isn't sent later.
    forwarder.send(1);
    wait(100ms);
    EXPECT_THAT(sent(kFirst), IsEmpty()) << "unresolved";

    forwarder.resolve();
    forwarder.send(2);
    // The delay of the call adds to that of the forwarder: 60 + 40 is 100 ms. The 2 sent before is
    // replaced and doesn't come out after its own 40 ms.
    forwarder.send(3, 60);
    wait(95ms);
    EXPECT_THAT(sent(kFirst), IsEmpty());
    wait();
    EXPECT_THAT(sent(kFirst), ElementsAre(3));

    forwarder.send(4);
    // Stopping also drops a value that is still waiting.
    forwarder.stop();
    wait(100ms);
    EXPECT_THAT(sent(kFirst), IsEmpty());
}

TEST_F(Player, ATextIsCutToItsLimitAndAnEmptyOneClearsTheScreen) {
    view::Forwarder forwarder(L"compass_text");
    forwarder.resolve();
    // A line filled to its last character has no terminator, so the length has to be limited while
    // reading. The last case has 34 characters and loses four.
    Line unterminated{};
    unterminated.fill(L'x');
    const std::pair<TextView, std::wstring> cases[] = {
        {L"ab", L"ab"},
        {unterminated, std::wstring(30, L'x')},
        {L"", L" "},
        {L"0123456789012345678901234567890123", L"012345678901234567890123456789"}};
    for (const auto& [given, expected] : cases) {
        forwarder.send(given);
        wait();
        EXPECT_EQ(text(L"compass_text"), expected);
    }
}

TEST_F(Player, ATextIsNotReplacedInTheMiddleOfAFrame) {
    // Keeps a frame open for 50 ms, so that the test can act in the middle of it.
    struct SlowFrame final : cHM_ViewAnimation {
        SlowFrame() : cHM_ViewAnimation({}) {}
        void apply(u64) override {
            underWay = true;
            platform::sleepFor(50ms);
            underWay = false;
        }
        bool underWay = false;
    } slow;
    view::Forwarder forwarder(L"compass_text");
    forwarder.resolve();
    slow.start();
    forwarder.send(L"old");
    wait();
    // If the frame were already over, the check below would prove nothing.
    ASSERT_TRUE(slow.underWay);
    forwarder.setText(L"new");
    EXPECT_EQ(text(L"compass_text"), L"old");
    // Lets the frame finish before the local animation is destroyed.
    wait(kSettled);
}

TEST_F(Player, AListenerHearsOfEachEndOnceAndMayRestart) {
    struct Bounce final : cHM_ViewAnimationListener {
        void notify() override {
            ends.push_back(sweep.getValue());
            // Restarts only after the first end, or the sweep would go on for ever. The reverse
            // run ends at 0.
            if (ends.size() == 1) {
                sweep.start(view::Direction::Reverse);
            }
        }
        view::Sweep sweep{kFirst, 0, 60, 100};
        std::vector<i32> ends;
    } bounce;
    bounce.sweep.setListener(&bounce);
    bounce.sweep.start();
    wait(kSettled);
    EXPECT_THAT(bounce.ends, ElementsAre(60, 0));
}

TEST_F(Player, APauseStopsTheClockAndAStepRunsOneFrame) {
    // The value equals the elapsed milliseconds, which makes the clock readable from what is sent.
    view::Sweep sweep(kFirst, 0, 1000, 1000);
    sweep.resolve();
    sweep.start();
    wait(100ms);
    const u64 pausedAt = player().getTimeMs();
    player().togglePause();
    sent(kFirst);

    view::Forwarder refused(kSecond);
    // While paused the player takes on nothing new, so the forwarder isn't linked.
    refused.send(1);
    EXPECT_FALSE(refused.isLinked());
    wait(2s);
    EXPECT_THAT(sent(kFirst), IsEmpty());

    player().stepFrame();
    wait(1s);
    // One step is a frame of 8 ms, from 100 to 108. The seconds waited during the pause don't
    // count, neither here nor in the player's time below.
    EXPECT_THAT(sent(kFirst), ElementsAre(108));
    player().togglePause();
    EXPECT_EQ(player().getTimeMs(), pausedAt + 8);
    wait(1s);
    EXPECT_EQ(value(kFirst), 1000);
}

TEST_F(Player, ShutsDownEvenWhilePausedAndLetsGoOfItsAnimations) {
    view::Sweep sweep(kFirst, 0, 1000, 1000);
    sweep.start();
    HmiGfxDisplayOn();
    player().togglePause();
    wait();
    // The shutdown has to work without running frames and unlink the sweep, which is a local
    // object and goes at the end of the test.
    HmiGfxShutdown();
    EXPECT_FALSE(sweep.isLinked());
}

class ViewTree : public Player {
protected:
    // Binds the tree as it stands and has the player drive it in every cycle. The views are
    // therefore built before the first call.
    void run(platform::Duration time = kSoon) {
        root.bind();
        player().setCycleObserver(&root);
        wait(time);
    }

    cHm_SelectView root{nullptr, view::kVisible};
};

TEST_F(ViewTree, EachKindOfViewShowsItsParentsAlphaInItsOwnWay) {
    const cHm_GfxView percent(&root, kFirst, view::kVisible);
    const cHm_GfxToggleView toggle(&root, kSecond, 1, view::kVisible);
    const cHm_GfxStateView state(&root, L"fuel_deck", 7, view::kVisible);
    const cHm_GfxLayerView layer(&root, 2, view::kVisible);
    run();
    // 128 of 255 becomes 50 for the percentage view, while the layer takes the 128 as it is.
    root.setOpacity(128);
    run();
    EXPECT_EQ(DrvLayerGetAlpha(view::kDisplayUnit, 2), 128);
    EXPECT_THAT(sent(L"fuel_deck"), ElementsAre(7));

    root.setOpacity(0);
    run();
    EXPECT_THAT(sent(kFirst), ElementsAre(100, 50, 0));
    // The toggle stays at 1 for any alpha above 0, so the half opacity sends nothing. The state
    // view sends its 7 when it appears and nothing when it goes.
    EXPECT_THAT(sent(kSecond), ElementsAre(1, 0));
    EXPECT_THAT(sent(L"fuel_deck"), IsEmpty());
    EXPECT_EQ(DrvLayerGetAlpha(view::kDisplayUnit, 2), 0);
}

TEST_F(ViewTree, AFadeCancelsItsWaitingOppositeAndQueuesBehindARunningOne) {
    cHm_GfxView part(&root, kFirst, {.inMs = 200, .outMs = 100});
    // The result is the time until the end of the fade: 50 of delay and 200 of fading in. The hide
    // that follows only cancels the waiting fade, so it takes 0 and nothing is sent.
    EXPECT_EQ(part.show(50), 250U);
    EXPECT_EQ(part.hide(), 0U);
    run(kSettled);
    EXPECT_THAT(sent(kFirst), IsEmpty());

    part.show();
    run(50ms);
    EXPECT_FALSE(part.setFadeInDuration(1));
    // The fade in has 150 ms left and can no longer be changed. The fade out of 100 follows it,
    // which makes 250.
    EXPECT_EQ(part.hide(), 250U);
    run(kSettled);
    const std::vector<i32> course = sent(kFirst);
    EXPECT_GT(std::ranges::max(course), 90);
    EXPECT_EQ(course.back(), 0);
}

TEST_F(ViewTree, ASelectedChildComesInWhenTheOthersHaveGone) {
    cHm_GfxView before(&root, kFirst, {.outMs = 1000, .visible = true});
    cHm_GfxView after(&root, kSecond, {.inMs = 200});
    cHm_ClassicView stranger(nullptr);
    // A view that isn't a child of the root can't be selected, and the selection stays as it is.
    EXPECT_EQ(root.select(stranger), 0U);
    // 10 of delay, 1000 for the old view to go and 200 for the new one to come make 1210. After
    // one second the new view has therefore sent nothing.
    EXPECT_EQ(root.select(after, 10), 1210U);
    run(1s);
    EXPECT_THAT(sent(kSecond), IsEmpty());
    run(kSettled);
    EXPECT_EQ(value(kFirst), 0);
    EXPECT_EQ(value(kSecond), 100);
}

} // namespace
