// Start-up, the welcome and farewell sequence, and the blocking screens.
#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/target/font/font_engine.h"
#include "infrastructure/sbus/logic_queue.h"
#include "platform/os.h"
#include "tests/support/cluster_test.h"

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the cluster from process start to a working display, with the test deciding when frames,
// the graphics and the ignition state arrive. sendAgain() and postToLogic() feed it by hand, and
// expectUp() checks the end of a successful start by the InitData values, the first page and a lit
// panel. The later tests put blocking screens over a running cluster and check that presses and
// holds made meanwhile have no effect. Since sent() collects values until forgetSent() is called,
// expected lists grow through a test.
class Startup : public ClusterTest {
protected:
    void sendAgain(SbusFrameId id) {
        std::vector<u8> bytes(nw_sil_frame_length(id));
        // A frame carries several signals, so each is filled with the vehicle's present value.
        // Sending it again therefore changes nothing but its arrival.
        for (const Signal signal : sbus::signalsOf(id)) {
            nw_sil_write_signal(bytes, signal, vehicle.value(signal));
        }
        vehicle.link().send({.id = id, .bytes = bytes});
        EXPECT_TRUE(vehicle.flush());
    }

    static void postToLogic(const HmiLogicQueueMsg& message) {
        // Goes straight into the logic queue without passing through the vehicle's link.
        EXPECT_TRUE(os_message_queue_send(ulHmiLogicQueueID, &message));
    }

    static bool isPanelDark() {
        return std::ranges::all_of(panelPicture().pixels, [](u32 pixel) { return pixel == 0; });
    }

    void expectUp() {
        // Start-up goes on after the last event a test supplies, so it gets time to settle before
        // the checks.
        wait(kSettlingTime);
        EXPECT_THAT(sent(Signal::InitData), ElementsAre(0xAA, 0x55));
        EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip A");
        EXPECT_FALSE(isPanelDark());
    }
};

TEST_F(Startup, WaitsForEveryInitialFrameAfterTheGraphicsAreReady) {
    startProcess();
    wait(1s);
    for (const SbusFrameId id : sbus::kInitialStateFrames) {
        // Sends as many frames as the list has, but with the power frame in place of the compass
        // one. A start-up that merely counted arrivals would go ahead here.
        sendAgain(id == SBUS_COMPASS_DATA ? SBUS_POWER_DATA : id);
    }
    wait(1s);
    EXPECT_THAT(sent(Signal::InitData), ElementsAre(0xAA));
    EXPECT_TRUE(isPanelDark());

    sendAgain(SBUS_COMPASS_DATA);
    // This extra message must not start anything twice: expectUp() still wants exactly two
    // InitData values.
    postToLogic({.type = HmiLogicMessageType::StartupGo});
    expectUp();
    EXPECT_THAT(sent(Signal::TripAResetCmd), ElementsAre(3, 0));
    EXPECT_THAT(sent(Signal::TripBResetCmd), ElementsAre(0, 3));
}

TEST_F(Startup, WaitsForTheGraphicsAfterEveryInitialFrame) {
    set({{Signal::SpeedoLayerOffsetX, 0xFE}, {Signal::SpeedoLayerOffsetY, 3}});
    {
        // Holds the graphics back until the end of this block. Not even the first InitData value,
        // 0xAA, may go out before then, whereas missing frames hold back just the second, 0x55.
        const FontLock graphicsHeldUp;
        startProcess();
        vehicle.postInitialState();
        set({{Signal::u16SpeedGauge, 900},
             {Signal::u16FuelDTE, 77},
             {Signal::u8compass_value, 4},
             {Signal::u8Gear4Status, 2},
             {Signal::u8ABSTelltale, 1}});
        EXPECT_THAT(sent(Signal::InitData), IsEmpty());
    }
    expectUp();
    // These values arrived while the graphics were held up and are not sent again, so they must
    // have been kept until the display could show them.
    EXPECT_EQ(shownValue("speedometer_gauge"), 900);
    EXPECT_EQ(shownText("dte_value_text"), L"77");
    EXPECT_EQ(shownText("compass_text"), L"S");
    EXPECT_EQ(shownValue("PRNDS_D"), 200);
    EXPECT_TRUE(isShown("abs_telltale_opacity"));

    // Sending the same offset again must not move the picture further, while 0 must change it. The
    // second check also proves that the offset set before the start was in force.
    const sim::Picture shifted = panelPicture();
    set(Signal::SpeedoLayerOffsetY, 3);
    EXPECT_TRUE(samePicture(panelPicture(), shifted));
    set(Signal::SpeedoLayerOffsetY, 0);
    EXPECT_NE(panelPicture(), shifted);
}

TEST_F(Startup, SettlesWhatDependsOnTwoFramesWhateverTheirOrder) {
    set({{Signal::u8eParkBrakeTelltale, 1},
         {Signal::u8ElectronicBrakeECEConfig, 1},
         {Signal::u8StgLanguageStatus, 22}});
    startProcess();
    wait(1s);
    // These two go ahead of the other initial frames, and the loop leaves them out so that each
    // arrives once, in this early position.
    sendAgain(SBUS_FLASHING_TT_DATA);
    sendAgain(SBUS_SETTINGS_CONFIG_DATA);
    for (const SbusFrameId id : sbus::kInitialStateFrames) {
        if (id != SBUS_FLASHING_TT_DATA && id != SBUS_SETTINGS_CONFIG_DATA) {
            sendAgain(id);
        }
    }
    wait(kSettlingTime);

    EXPECT_EQ(shownCard<ParkBrakeSymbol>("epb_ece_deck"), ParkBrakeSymbol::Ece);
    EXPECT_EQ(GetFontEngine(), kTaiwaneseLinkedFont);
}

TEST_F(Startup, AButtonHeldFromBeforeCountsAsPressed) {
    set(Signal::u8LHButtonDown, 1);
    // The button is already down when the cluster starts, and that counts as one press of Down:
    // from Trip A to Trip B.
    start();
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip B");
}

TEST_F(Startup, PlaysTheIntroAndTheFarewellAsTheVehicleLeads) {
    setIgnition(false, WelcomeState::Asleep);
    vehicle.respond(true);
    start();
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_THAT(sent(Signal::HmiContentData), ElementsAre(0));

    setIgnition(false, WelcomeState::Entry);
    EXPECT_EQ(shownText("odometer_text"), L"12345.6");
    EXPECT_THAT(sent(Signal::HmiContentData), ElementsAre(0, 1));

    setIgnition(true, WelcomeState::Intro);
    // Strictly between the end frames, so the sequence is caught while it is running. The
    // completion command must not have gone out yet.
    EXPECT_THAT(shownValue("startup_sequence_deck"),
                testing::AllOf(testing::Gt(kWelcomeFirstFrame), testing::Lt(kWelcomeLastFrame)));
    EXPECT_THAT(sent(Signal::VehIntroCompleteCmd), IsEmpty());
    wait(3s);
    // The test does not set this state itself; the responding vehicle moves on to it after the
    // intro.
    EXPECT_EQ(WelcomeState(vehicle.value(Signal::u8WelcomeDataState)), WelcomeState::Driving);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip A");

    setIgnition(false, WelcomeState::Farewell);
    // The farewell runs towards the first frame: it is still above it here and rests on it three
    // seconds later.
    EXPECT_GT(shownValue("startup_sequence_deck"), kWelcomeFirstFrame);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"");
    wait(3s);
    EXPECT_EQ(shownValue("startup_sequence_deck"), kWelcomeFirstFrame);
    EXPECT_TRUE(isShown("odometer_text"));

    setIgnition(false, WelcomeState::Asleep);
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(Startup, AVehicleWithoutTheWelcomeFeatureSkipsTheIntro) {
    set(Signal::u8WelcomeConfig, 0);
    setIgnition(false, WelcomeState::Asleep);
    start();
    setIgnition(true, WelcomeState::Intro);
    // No wait comes before these checks: the deck is at its last frame and completion is reported
    // at once, unlike the intro above.
    EXPECT_EQ(shownValue("startup_sequence_deck"), kWelcomeLastFrame);
    EXPECT_THAT(sent(Signal::VehIntroCompleteCmd), ElementsAre(1));
}

using BlockingScreens = ClusterTest;

TEST_F(BlockingScreens, VoltageOutranksConfigurationAndBothBlockTheButtons) {
    start();
    set({{Signal::u8ICPlantConfigured, 1}, {Signal::u8AbnormalVoltage, 1}});
    EXPECT_EQ(shownValue("abnormal_voltage_deck"), 1);
    EXPECT_EQ(shownValue("no_config_deck"), 0);
    // Must be ignored, as must the Left press below. Trip A at the end proves that neither took
    // effect nor was saved up, and the last Down that the buttons work again.
    pressLeftPad(Button::Down);

    set(Signal::u8AbnormalVoltage, 0);
    EXPECT_EQ(shownValue("abnormal_voltage_deck"), 0);
    EXPECT_EQ(shownValue("no_config_deck"), 1);
    pressLeftPad(Button::Left);

    set(Signal::u8ICPlantConfigured, 0);
    EXPECT_EQ(shownValue("no_config_deck"), 0);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip A");
    pressLeftPad(Button::Down);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip B");
}

TEST_F(BlockingScreens, TheSelfTestGivesTheButtonsBackByItself) {
    start();
    set(Signal::u8SelfTestStatus, 1);
    wait(1500ms);
    // Falls within the self-test and would leave the trip page if it counted. The status stays 1
    // throughout, so it is elapsed time that frees the buttons before the next press.
    pressLeftPad(Button::Left);
    wait(500ms);
    pressLeftPad(Button::Down);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip B");
}

// The trip computer and the fuel economy page.
class BlockedHold : public ClusterTest, public testing::WithParamInterface<u32> {
protected:
    BlockedHold() {
        set(Signal::u8LastActiveScreenStatus, GetParam());
        start();
        forgetSent();
    }

    void expectNoReset() {
        // Longer than a full hold, so a hold still running unseen would have sent its reset by
        // now.
        wait(3s);
        EXPECT_THAT(sent(Signal::TripAResetCmd), IsEmpty());
        EXPECT_THAT(sent(Signal::FuelEconomyResetCmd), IsEmpty());
        EXPECT_EQ(shownText("lhs_bottom_text"), L"Hold OK to reset");
    }
};

TEST_P(BlockedHold, OkDownAtTheEndOfTheScreenIsNoPress) {
    set(Signal::u8AbnormalVoltage, 1);
    set(Signal::u8LHButtonOk, 1);
    set(Signal::u8AbnormalVoltage, 0);
    set(Signal::u8LHButtonOk, 0);
    expectNoReset();
}

// The release happens while the buttons are blocked. Unless blocking itself ends the hold, it
// would seem to last through the wait and reset the page.
TEST_P(BlockedHold, AHoldEndsWhenTheButtonsAreBlocked) {
    set(Signal::u8LHButtonOk, 1);
    set(Signal::u8AbnormalVoltage, 1);
    set(Signal::u8LHButtonOk, 0);
    wait(2s);
    set(Signal::u8AbnormalVoltage, 0);
    expectNoReset();
}

// Each value becomes the last active screen, so both tests run from both pages, four runs in all.
INSTANTIATE_TEST_SUITE_P(Pages, BlockedHold, testing::Values(2, 3));

} // namespace
