/*
 * Drives the cluster through its public setters and checks what arrives at the names of the
 * design, at the driver layers and in the logic queue. The Startup tests bring the graphics up
 * themselves and cover the startup steps, the shutdown and the screens that block them, while the
 * Cluster tests begin with everything revealed and cover gauges, telltales and gears. A test makes
 * a request, waits for the player to run its frames and then reads the result: value() and text()
 * give the latest state, and sent() takes out the values sent since it was last asked.
 */
#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/cluster/cluster_texts.h"
#include "display/hmi_view/cluster/gauges.h"
#include "display/hmi_view/cluster/gear_indicator.h"
#include "display/hmi_view/cluster/hm_gfx_welcome.h"
#include "display/hmi_view/cluster/telltales.h"
#include "display/target/driver_layers.h"
#include "platform/logic_queue_name.h"
#include "platform/os.h"
#include "tests/support/view_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum HmiLogicMessageType;

// A queue that copies the length of a logic message, and not only the head that its count gives,
// must find all of it in what the welcome posts.
static_assert(sizeof(WelcomeMessage) == 20);

class Startup : public ViewFixture {
protected:
    void SetUp() override {
        // The task does nothing and exists only because the queue is created for a task. The queue
        // must be there before initialise(), as the start already posts a message to it.
        const OsId task = os_task_create(
            kOsTaskStackSize, kOsTaskPriority, [] {}, 0);
        mQueue = os_message_queue_create(kHmiLogicQueueName, task, kOsQueueDepth, kOsQueueWordSize);
        initialise();
        wait();
    }

    // Empties the queue and returns the type of each message, which is its first word. Since the
    // messages are taken out, the next call sees only later ones. The buffer has the maximum
    // message size because a whole message is copied into it.
    std::vector<HmiLogicMessageType> messages() const {
        std::vector<HmiLogicMessageType> types;
        std::array<u32, kOsMaxMessageSize / sizeof(u32)> message{};
        while (os_message_queue_get(mQueue, message.data())) {
            types.push_back(static_cast<HmiLogicMessageType>(message[0]));
        }
        return types;
    }

private:
    OsId mQueue = kOsInvalidId;
};

TEST_F(Startup, TheGoComesOnceAndTheMarkWithEveryIntro) {
    EXPECT_THAT(messages(), ElementsAre(StartupGo));
    EXPECT_EQ(value(L"lhs_wrn_opacity"), 100) << "the tree's first values";

    HmiViewStartupSet({.step = StartupStep::Reveal, .animated = true});
    wait(2000ms);
    // Two seconds into the intro neither the mark nor the gauges may have come; both follow within
    // the next 30 ms.
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(value(L"speedometer_gauge_opacity"), 0);
    wait(30ms);
    EXPECT_THAT(messages(), ElementsAre(WelcomeMark));
    EXPECT_EQ(sent(L"startup_sequence_deck").size(), 61U);
    EXPECT_EQ(value(L"speedometer_gauge_opacity"), 100);

    HmiViewStartupSet({.step = StartupStep::Conceal, .animated = true});
    wait(3s);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(value(L"startup_sequence_deck"), 0);
    EXPECT_EQ(value(L"speedometer_gauge_opacity"), 0);
    // Concealing takes the gauge away through its opacity and leaves the alpha of its layer alone.
    EXPECT_EQ(DrvLayerGetAlpha(view::kDisplayUnit, kSpeedometerLayer), 255);

    // This step brings the mark even when it isn't animated, and then without the two seconds of
    // the intro.
    HmiViewStartupSet({.step = StartupStep::RevealAnimated, .animated = false});
    wait();
    EXPECT_THAT(messages(), ElementsAre(WelcomeMark));
}

TEST_F(Startup, ShutdownLetsGoOfTheOdometer) {
    HmiViewOdometerSet({.value = {L"1234"}, .units = {L"km"}});
    wait();
    EXPECT_EQ(text(L"odometer_text"), L"1234");

    HmiGfxShutdown();
    initialise();
    // After the shutdown the odometer texts are no longer joined, and a second initialise()
    // doesn't join them again, so this value doesn't reach the screen.
    HmiViewOdometerSet({.value = {L"5678"}, .units = {L"km"}});
    wait();
    EXPECT_EQ(text(L"odometer_text"), L"1234") << "the texts no longer play together";
}

TEST_F(Startup, ARequestWaitsUntilBothBlockingScreensAreOff) {
    HmiViewNoConfigSet(true);
    HmiViewAbnormalVoltageSet(true);
    // The request arrives while both screens are on and is kept. Taking one of them away isn't
    // enough to carry it out.
    HmiViewStartupSet({.step = StartupStep::Reveal});
    HmiViewNoConfigSet(false);
    wait();
    EXPECT_EQ(value(L"tachometer_gauge_opacity"), 0);
    EXPECT_EQ(DrvLayerGetAlpha(view::kDisplayUnit, kTelltaleLayer), 0);

    // With the last blocking screen gone the kept request runs by itself; nobody repeats it.
    HmiViewAbnormalVoltageSet(false);
    wait();
    EXPECT_EQ(value(L"tachometer_gauge_opacity"), 100);
    EXPECT_EQ(DrvLayerGetAlpha(view::kDisplayUnit, kTelltaleLayer), 255);
}

TEST_F(Startup, InfotainmentFollowsItsModeOnlyOnceRevealed) {
    // A mode chosen before the reveal is dropped and not kept for later, which is why the same
    // call is made again below.
    HmiViewInfoModePhone(InfotainmentDeck::Tray);
    HmiViewStartupSet({.step = StartupStep::Reveal});
    wait(kSettled);
    EXPECT_FALSE(HmiViewInfoTrayShown());

    HmiViewInfoModePhone(InfotainmentDeck::Tray);
    wait(kSettled);
    EXPECT_TRUE(HmiViewInfoTrayShown());
    EXPECT_EQ(HmiViewClusterLayoutUpdate(50), 250U);
    EXPECT_EQ(value(L"infotainment_deck"), 1);
    EXPECT_EQ(value(L"infotainment_active_mode"), 2);

    // Choosing another mode through the configuration also closes the tray: the deck goes from 1
    // back to 0 and the active mode from 2 to 1.
    HmiViewInfotainmentConfigSet(
        {.mode = InfotainmentMode::Navigation, .navigation = true, .phone = true});
    wait(kSettled);
    EXPECT_FALSE(HmiViewInfoTrayShown());
    EXPECT_EQ(value(L"infotainment_deck"), 0);
    EXPECT_EQ(value(L"infotainment_active_mode"), 1);
    EXPECT_EQ(value(L"infotainment_config"), 6);
    EXPECT_EQ(value(L"infotainment_tab_opacity"), 100);
}

class Cluster : public ViewFixture {
protected:
    void SetUp() override { startRevealed(); }

    // Sets only letter 3, which the tests read back as PRNDS_D. The state is a plain int so that a
    // test can also pass 3.
    static void setGear(int drive, u32 digit = 0) {
        tPrndsState gear{.digit = digit, .shown = true};
        gear.letters[3] = static_cast<GearLetterState>(drive);
        HmiViewGearSet(gear);
    }
};

TEST_F(Cluster, TheFuelBarIsClippedByItsTable) {
    // Up to 40 nothing shows, and from 660 on the bar has its full width of 192, a jump from the
    // 174 at 659. 45 stands before 40 so that the bar has to go back to 0.
    const std::pair<u32, i32> widths[] = {{39, 0},    {45, 2},    {40, 0},     {650, 172},
                                          {659, 174}, {660, 192}, {65535, 192}};
    for (const auto& [level, width] : widths) {
        HmiViewFuelGaugeSet({.value = level});
        wait();
        EXPECT_EQ(value(L"fuel_gauge_clip_width"), width) << level;
    }
}

TEST_F(Cluster, TheTemperatureGaugeIgnoresWhatIsOutOfRange) {
    HmiViewEngineTempSet(
        {.value = 300, .scale = GaugeScale::Numbers, .pointer = GaugePointer::Shown});
    wait();
    // 686 is just out of range, so the whole record is ignored: its default scale would otherwise
    // have turned the text from 120 to H.
    HmiViewEngineTempSet({.value = 686});
    wait();
    EXPECT_EQ(text(L"eng_temp_top_scale_text"), L"120");
    // 685 is still accepted. Unchanged sends no pointer opacity at all, so only the first call's 1
    // is found below.
    HmiViewEngineTempSet({.value = 685, .pointer = GaugePointer::Unchanged});
    wait();
    EXPECT_THAT(sent(L"temp_gauge_full_scale"), ElementsAre(300, 685));
    EXPECT_THAT(sent(L"temp_gauge_pointer_opacity"), ElementsAre(1));
    EXPECT_EQ(text(L"eng_temp_top_scale_text"), L"H");
}

TEST_F(Cluster, EachFlagLightsItsOwnTelltale) {
    const std::pair<bool tTelltaleConfig::*, std::wstring> flashing[] = {
        {&tTelltaleConfig::abs, L"abs"},
        {&tTelltaleConfig::airbag, L"airbag"},
        {&tTelltaleConfig::leftTurn, L"left_turn"},
        {&tTelltaleConfig::malfunction, L"engine_temp"},
        {&tTelltaleConfig::rightTurn, L"right_turn"},
        {&tTelltaleConfig::seatBelt, L"seat_belt"},
        {&tTelltaleConfig::stabilityControl, L"gripfast"},
        {&tTelltaleConfig::stabilityControlOff, L"gripfast_off"},
        {&tTelltaleConfig::lowTyrePressure, L"low_tire_pressure"}};
    const std::pair<bool tClusterConfig::*, std::wstring> steady[] = {
        {&tClusterConfig::brake, L"parking_brake"},  {&tClusterConfig::frontFog, L"front_fog"},
        {&tClusterConfig::lowBeamFault, L"lowbeam"}, {&tClusterConfig::highBeam, L"highbeam"},
        {&tClusterConfig::sideMarker, L"marker"},    {&tClusterConfig::rearFog, L"rear_fog"},
        {&tClusterConfig::waitToStart, L"glowplug"}, {&tClusterConfig::towHaul, L"towhaul"}};

    // Sets one flag at a time in a fresh record and looks at all lamps of the list, so a lamp that
    // stays on from the round before is noticed as well. The record type follows from the setter.
    const auto check = []<typename Record>(void (*set)(const Record&), const auto& lamps) {
        for (const auto& [flag, lit] : lamps) {
            Record record;
            record.*flag = true;
            set(record);
            wait();
            for (const auto& [other, name] : lamps) {
                EXPECT_EQ(value((name + L"_telltale_opacity").c_str()), other == flag ? 100 : 0)
                    << lit << name;
            }
        }
    };
    check(HmiViewTelltaleConfigSet, flashing);
    check(HmiViewClusterConfigSet, steady);
}

TEST_F(Cluster, TowHaulGivesWayToWaitToStart) {
    // With both flags set only the glow plug lamp may be lit; the other one comes on once its flag
    // stands alone.
    HmiViewClusterConfigSet({.waitToStart = true, .towHaul = true});
    wait();
    EXPECT_EQ(value(L"glowplug_telltale_opacity"), 100);
    EXPECT_EQ(value(L"towhaul_telltale_opacity"), 0);

    HmiViewClusterConfigSet({.towHaul = true});
    wait();
    EXPECT_EQ(value(L"glowplug_telltale_opacity"), 0);
    EXPECT_EQ(value(L"towhaul_telltale_opacity"), 100);
}

TEST_F(Cluster, AGearLetterRisesInTwoStepsAndADigitWaitsForTheOldOne) {
    setGear(2, 3);
    // The letter is still in its first step here, short of 100, the halfway value that state 1
    // stops at.
    wait(160ms);
    EXPECT_NEAR(value(L"PRNDS_D"), 90, 10);
    wait(kSettled);
    EXPECT_EQ(value(L"PRNDS_D"), 200);

    setGear(0, 5);
    // On the way down the letter is near the halfway value again. The old digit has nearly gone,
    // and until then nothing of the new one may be sent.
    wait(160ms);
    EXPECT_NEAR(value(L"PRNDS_D"), 110, 10);
    EXPECT_LT(value(L"PRNDS_3"), 40);
    EXPECT_THAT(sent(L"PRNDS_5"), IsEmpty());
    wait(kSettled);
    EXPECT_EQ(value(L"PRNDS_D"), 0);
    EXPECT_EQ(value(L"PRNDS_5"), 200);
}

// State 3 counts as 1.
TEST_F(Cluster, AGearLetterEndsOnItsLastStateHoweverQuicklyItChanges) {
    for (int sequence = 0; sequence < 4 * 4 * 4; ++sequence) {
        // The three base 4 digits of the number are the states to go through: 27 gives 1, 2 and 3
        // and must end at 100. At 30 ms apart, each change meets a letter that is still moving.
        for (const int state : {sequence / 16, sequence / 4 % 4, sequence % 4}) {
            setGear(state);
            wait(30ms);
        }
        wait(kSettled);
        EXPECT_EQ(value(L"PRNDS_D"), (std::array{0, 100, 200, 100}[sequence % 4])) << sequence;
    }
}

TEST_F(Cluster, CalibrationMovesWhatIsOnTheLayer) {
    const sim::Picture before = panelPicture({20, 20, 300, 300});
    HmiViewGaugeLayerPositionSet(3, 2);
    wait(kSettled);
    // The area is moved by the same 3 and 2 as the layer, so its content must be the same as
    // before.
    EXPECT_TRUE(samePicture(panelPicture({23, 22, 303, 302}), before));
}

} // namespace
