// Entering, paging and leaving the engineering test mode.
#include "tests/support/cluster_test.h"

namespace {

using enum Signal;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts with the ignition off, because the mode opens only by switching on with OK held, and
// forgets what start-up sent so that a test sees its own commands alone.
class TestMode : public ClusterTest {
protected:
    TestMode() {
        set(u8IgnPosition, 0);
        start();
        forgetSent();
    }

    // The order matters: OK has to be down before the ignition comes on. A hold that begins
    // afterwards does not open the mode.
    void switchOnHoldingOk() {
        set(u8LHButtonOk, 1);
        setIgnition(true, WelcomeState::Driving);
    }

    void enter() {
        switchOnHoldingOk();
        // Longer than the 4.6 seconds by which the page is up, and short enough that the same hold
        // does not close it again.
        wait(5s);
        set(u8LHButtonOk, 0);
        // A failure here ends only enter(), not the test that called it.
        ASSERT_EQ(page(), kFirstPage);
        forgetSent();
    }

    // Down for a positive count, and without waiting for each page to settle.
    void turn(int count) {
        for (int step = 0; step < std::abs(count); ++step) {
            // A press and the pause after it take 40 ms together, so turn(5) is done in about 200
            // ms.
            vehicle.press(sim::Pad::Lh, count > 0 ? Button::Down : Button::Up, 20ms);
            wait(20ms);
        }
    }

    // The lines, without the blank ones at the end; empty unless a page is up.
    static std::wstring page() {
        std::wstring lines;
        for (int line = 1; line <= 4; ++line) {
            lines += shownText("etm_lhs_lne_" + std::to_string(line) + "_text") + L"|";
        }
        // Cuts blank lines at the end with their bars. If all four are blank, nothing is found,
        // npos + 1 wraps to 0 and the result is empty.
        return lines.substr(0, lines.find_last_not_of(L" |") + 1);
    }

    static constexpr const wchar_t* kFirstPage =
        L"Engineering|Test Mode|Use Up/Down|to scroll screens";
};

TEST_F(TestMode, OnlyTheWholeSequenceOpensIt) {
    set(u8IgnPosition, 2);
    pressLeftPad(Button::Ok, 6s);
    // The ignition was already on when OK went down, so even six seconds are not enough.
    EXPECT_THAT(sent(EtmStatusCmd), IsEmpty());

    set(u8IgnPosition, 1);
    switchOnHoldingOk();
    wait(4s);
    set(u8LHButtonOk, 0);
    wait(2s);
    // Released after four seconds, too early to open the page. The mode reports 0 and never 1.
    EXPECT_THAT(sent(EtmStatusCmd), ElementsAre(0));
    EXPECT_EQ(page(), L"");
}

// Pins down the times from switching on: the page opens between 4.4 and 4.6 seconds, and with OK
// still held it closes between 7.4 and 8.1 seconds.
TEST_F(TestMode, OneLongHoldOpensAndClosesIt) {
    switchOnHoldingOk();
    wait(4400ms);
    EXPECT_EQ(page(), L"");
    wait(200ms);
    EXPECT_EQ(page(), kFirstPage);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"");
    EXPECT_THAT(sent(EtmStartCmd), ElementsAre(1));

    wait(2800ms);
    EXPECT_THAT(sent(EtmEndCmd), IsEmpty());
    wait(700ms);
    EXPECT_EQ(page(), L"");
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip A");
    EXPECT_THAT(sent(EtmStatusCmd), ElementsAre(1, 0));
    EXPECT_THAT(sent(EtmEndCmd), ElementsAre(1));
    // Holding OK in the menus may also concern the trip, so no reset other than 0 may go out. An
    // empty list passes as well.
    EXPECT_THAT(sent(TripAResetCmd), testing::Each(0));
}

TEST_F(TestMode, ItEndsWithThePowerOrAHoldButNotWithAPress) {
    enter();
    pressLeftPad(Button::Ok, 2s);
    wait(2s);
    EXPECT_EQ(page(), kFirstPage);

    // Three ways out, each tried from the fifth page: a hold of just over three seconds, where two
    // were not enough, the ignition going off, and an abnormal voltage.
    const std::function<void()> endings[] = {
        [&] { pressLeftPad(Button::Ok, 3100ms); },
        [&] { setIgnition(false, WelcomeState::Asleep); },
        [&] { set(u8AbnormalVoltage, 1); },
    };
    for (const auto& end : endings) {
        turn(5);
        end();
        EXPECT_THAT(sent(EtmStatusCmd), ElementsAre(0));
        EXPECT_EQ(shownValue("etm_lhs_menus_deck"), 0);
        set(u8AbnormalVoltage, 0);
        // The ignition must be off again before enter(), which needs to see it switched on. As
        // enter() expects the first page, this also shows that the page left behind is not
        // remembered.
        setIgnition(false, WelcomeState::Asleep);
        enter();
    }
}

TEST_F(TestMode, RightLeadsToTheMenusAndLeftBackToTheFirstPage) {
    enter();
    turn(5);
    pressLeftPad(Button::Right);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip A");
    EXPECT_THAT(sent(EtmEndCmd), ElementsAre(1));

    // Left leads back to the first page, not to the fifth, which was up before.
    pressLeftPad({Button::Left, Button::Left});
    EXPECT_EQ(page(), kFirstPage);
    EXPECT_THAT(sent(EtmStartCmd), ElementsAre(1));
    // Going to the menus and back sends end and start but no status, as the mode itself stays on.
    EXPECT_THAT(sent(EtmStatusCmd), IsEmpty());
}

TEST_F(TestMode, TheTestPagesCommandTheVehicle) {
    enter();
    turn(2);
    // The second page starts the gauge test and the bulb check; the check ends only when the page
    // is left.
    EXPECT_THAT(sent(EtmGaugeTestCmd), ElementsAre(1));
    EXPECT_THAT(sent(EtmBulbCheckStartCmd), ElementsAre(1));
    EXPECT_THAT(sent(EtmBulbCheckEndCmd), IsEmpty());
    wait(kSettlingTime);
    EXPECT_TRUE(matchesReference(panelPicture({0, 0, 430, 422}), "engineering_test/colours"));
    turn(1);
    EXPECT_THAT(sent(EtmBulbCheckEndCmd), ElementsAre(1));
    EXPECT_EQ(shownValue("etm_lhs_pattern_deck"), 0);
}

TEST_F(TestMode, SeventyPagesFormARingAndFormatTheirValues) {
    set({{u8EtmPartNumberPrefixChar0, 'A'},
         {u8EtmPartNumberPrefixChar1, 0},
         {u8EtmPartNumberPrefixChar2, 200},
         {u8EtmPartNumberPrefixChar3, '4'},
         {u8EtmPartNumberSuffixChar2, 'Z'},
         {u8EtmSwNumberPrefixChar0, 'S'},
         {u8EtmSwNumberSuffixChar2, 'W'},
         {u16EtmRomLevel, 0xAB},
         {u8EtmEepromLevelStatus, 1},
         {sbus::signalAfter(u8EtmVopsConfig0, 40), 0x51},
         {sbus::signalAfter(u8EtmVopsConfig0, 55), 0x68},
         {u16EtmVehicleSpeedMPH, 1234},
         {u8EtmVehicleSpeedKMHStatus, 3},
         {u16EtmSpeedometerDC, 5000},
         {u8EtmInstantDTEKMStatus, 3},
         {u16EtmFuelSampleOff, 7},
         {u8EtmCoolantTemp, 55},
         {u8EtmFailSafeCoolModeStatus, 1},
         {u32EtmTripOdometerBKM, 0xFFFFFFFF},
         {u8EtmCompass, 7},
         {u8EtmDimmingStepDayOrNight, 3},
         {u8EtmDimmingStepLevel, 40},
         {u8EtmLowWasherFluidInSense, 1},
         {u16EtmADPort10, 0x3FF}});
    // Keyed by the number of turns from the first page. The inputs include limits and odd values:
    // character 0 prints as a space and 200 as a tilde, speed 1234 reads 123.4, a duty of 5000
    // stops at 4095 and an odometer of 0xFFFFFFFF at 99999.9. The offsets 40 and 55 are the first
    // byte of DE05 and the last of DE06, eight bytes each.
    const std::map<int, std::wstring> expected{
        {3, L"PartNo: A ~4-  Z|Core:       -   |Cal#1: IC12-AB|S/W: S   -  W"},
        {4, L"PART NUMBER|  A ~4 -   Z"},
        {5, L"ROM LEVEL|$00AB FAIL|S   -  W"},
        {7, L"EEPROM LEVEL|$00"},
        {10, L"IFS3 $IC12-ROM003-AA|IC12-GFX001-AC"},
        {15, L"DE05 - 51 00 00 00|               00 00 00 00|"
             L"DE06 - 00 00 00 00|               00 00 00 68"},
        {16, L"DTC           HIST  CURR|NONE"},
        {17, L"VEHICLE SPEED|123.4 MPH"},
        {18, L"VEHICLE SPEED|UNKNOWN km/h"},
        {19, L"SPEEDOMETER|DC 4095"},
        {25, L"FUEL FILT|% STATUS|A 0000"},
        {30, L"INSTANT DTE|INV Km"},
        {36, L"FUEL ON/OFF/SZ|0000 0007 0000"},
        {38, L"COOLANT TEMP|-05 C"},
        {40, L"FAIL SAFE|COOL MODE --"},
        {45, L"TRIP ODOMETER|B 99999.9 km"},
        {53, L"COMPASS: NW"},
        {55, L"DIMMING STEP|D 12"},
        {58, L"Low Washer Fluid|IN|SENSE O"},
        {66, L"A/D PORT 10|$03FF"},
        {69, L"AFE BIAS / AFE|0800 / 00.0"},
        {70, kFirstPage},
    };
    enter();
    for (int number = 1; number <= 70; ++number) {
        const std::wstring previous = page();
        turn(1);
        // Checked for pages without an expected text too, so a turn that is lost or a page that
        // repeats its neighbour shows up. Turn 70 closes the ring.
        EXPECT_NE(page(), previous) << number;
        if (expected.contains(number)) {
            EXPECT_EQ(page(), expected.at(number));
        }
    }
    // Passing through the bias page on turn 69 must not send a bias.
    EXPECT_THAT(sent(EtmAfeBiasCmd), IsEmpty());
}

TEST_F(TestMode, ALivePageFollowsItsValues) {
    enter();
    turn(22);
    EXPECT_EQ(page(), L"FUEL LEVEL|A A/D INPUT  0000");
    set(u8EtmFuelSenderBStatus, 1);
    set(u16EtmFuelLevelBADInput, 512);
    // The page gains its third line while it is up, without a turn.
    EXPECT_EQ(page(), L"FUEL LEVEL|A A/D INPUT  0000|B A/D INPUT  0512");
}

TEST_F(TestMode, FaultCodesComeThreeToAPage) {
    set({{u8EtmNumberOfContinuousDTCs, 4},
         {u32EtmContinuousDTC1, 0xFF123456},
         {u8EtmContinuousDTC1Status, 1},
         {u32EtmContinuousDTC2, 2},
         {u32EtmContinuousDTC3, 3},
         {u8EtmContinuousDTC3Status, 2},
         {u32EtmContinuousDTC4, 4},
         {u8EtmContinuousDTC4Status, 3},
         {u32EtmContinuousDTC5, 5},
         {u8EtmContinuousDTC5Status, 3},
         {u32EtmContinuousDTC16, 16},
         {u8EtmContinuousDTC16Status, 1}});
    const std::wstring title = L"DTC           HIST  CURR|";
    // Only the low 24 bits of a code are printed, so 0xFF123456 reads 123456. Status 1 marks the
    // right column, 2 the left and 3 both. The second code has no status and leaves its line
    // blank.
    const std::wstring first = title + L"123456                  X| |000003        X";
    const std::wstring second = title + L"000004        X        X";
    enter();
    turn(16);
    EXPECT_EQ(page(), first);
    pressLeftPad(Button::Ok);
    // With a count of four the second page holds one code; the fifth has a status but must not
    // appear.
    EXPECT_EQ(page(), second);
    turn(1);
    EXPECT_EQ(page(), L"VEHICLE SPEED|  0.0 MPH");
    turn(-1);
    // Coming from below, the codes open at their last page, not at the first.
    EXPECT_EQ(page(), second);
    turn(-2);
    EXPECT_THAT(page(), testing::StartsWith(L"DE05"));

    turn(3);
    set(u8EtmNumberOfContinuousDTCs, 255);
    turn(-1);
    // A count of 255 is held to the sixteen codes there are. Fifteen fill five pages, and the
    // sixteenth, 0x10, stands alone on the last.
    EXPECT_EQ(page(), title + L"000010                  X");
}

TEST_F(TestMode, TheBiasStepsRepeatsAndIsSentOnlyWithOk) {
    set({{u16EtmFuelAFEBias, 1000}, {u16EtmFuelDisplayedAFE, 250}});
    enter();
    // One turn up from the first page goes round the ring to the last one.
    turn(-1);
    EXPECT_EQ(page(), L"AFE BIAS / AFE|1000 / 25.0");
    pressLeftPad(Button::Left, 475ms);
    // The held button has made 31 steps. The figure fits 0.025 a step: 25.0 + 31 x 0.025 = 25.775,
    // cut to 25.7.
    EXPECT_EQ(page(), L"AFE BIAS / AFE|0969 / 25.7");

    // Paging away discards it. In miles the figure rises with the bias.
    set(u8OdoUnits, 0);
    turn(-1);
    turn(1);
    pressLeftPad(Button::Right, 3s);
    // Starts from 1000 again and stops at 1200 however long the button is held; 200 steps add 5.0
    // to the figure.
    EXPECT_EQ(page(), L"AFE BIAS / AFE|1200 / 30.0");
    EXPECT_THAT(sent(EtmAfeBiasCmd), IsEmpty());

    // A blocking screen, which swallows the release, ends the repeat.
    vehicle.set(u8LHButtonLeft, 1);
    set(u8ICPlantConfigured, 1);
    set(u8LHButtonLeft, 0);
    set(u8ICPlantConfigured, 0);
    pressLeftPad(Button::Ok);
    // The press itself took one step down from 1200. A repeat that had gone on behind the blocking
    // screen would have sent less than 1199.
    EXPECT_THAT(sent(EtmAfeBiasCmd), ElementsAre(1199));
    EXPECT_EQ(page(), kFirstPage);
}

} // namespace
