// The popups that show the vehicle's values or take the driver's answer.
#include "display/hmi_view/colour_offset.h"
#include "tests/system/warnings/warning_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The popups are read through the values and texts on the panel, and by comparison with reference
// pictures where the layout itself matters.
class Popups : public WarningTest {
protected:
    void SetUp() override { start(); }

    // The value on the panel carries the colour offset. Without it, the number is that of the line
    // under the cursor, 1 or 2.
    static i32 cursorLine() { return shownValue("lhs_wrn_select_cursor") - COLOR_OFFSET; }

    static std::vector<ChoiceMark> marks() {
        return {shownCard<ChoiceMark>("lhs_wrn_select_line_1_prefix_deck"),
                shownCard<ChoiceMark>("lhs_wrn_select_line_2_prefix_deck")};
    }

    // Unit, left front, left rear, front and rear placard.
    static std::vector<std::wstring> tyreTexts() {
        // Only the left tyres are read. What the right ones show is left to the reference picture.
        std::vector<std::wstring> texts;
        for (const char* name : {"units", "left_front_tire", "left_rear_tire", "front_placard_tire",
                                 "rear_placard_tire"}) {
            texts.push_back(shownText(std::string("lhs_tpms_") + name + "_text"));
        }
        return texts;
    }
};

TEST_F(Popups, TheIdleCountdownRunsUntilBothOfItsWarningsHaveGone) {
    constexpr Signal kInput = Signal::u8AutomaticEngineIdleShutdownWrn;
    set(kInput, 0b001);
    EXPECT_EQ(message(), L"Engine stops in|30 seconds|to save fuel");
    // The second warning is raised before the first is dropped, so at no moment are both gone.
    // That keeps the count running: it reads 19 under the new popup instead of starting at 30.
    wait(9500ms);
    set(kInput, 0b101);
    set(kInput, 0b100);
    wait(200ms);
    EXPECT_EQ(message(), L"Engine stops in|19 seconds|Press OK|to keep it running");
    wait(25s);
    // 25 s after 19 the count would be below zero, but it stops at 0 and the popup stays.
    EXPECT_THAT(message(), HasSubstr(L"|0 seconds"));

    vehicle.respond(true);
    pressLeftPad(Button::Ok);
    EXPECT_THAT(sent(Signal::StgAeisCmd), ElementsAre(1));
    set(kInput, 0b001);
    // 30 again means that the count ended with the acknowledged warning and has started afresh.
    EXPECT_THAT(message(), HasSubstr(L"|30 seconds"));
}

TEST_F(Popups, TheLowFuelPopupFollowsTheDistanceToEmpty) {
    set({{Signal::u16FuelDTE, 80}, {Signal::u16LowFuelWrn, 1 << 7}});
    // The popup stays on the same bit while the distance changes from 80 to 79, so the text must
    // follow the value. A set u8FuelDTEStatus replaces the distance by an advice.
    EXPECT_EQ(message(), L"Fuel level low|80 km|to empty");
    set({{Signal::u16FuelDTE, 79}, {Signal::u16LowFuelWrn, 1 << 7}});
    EXPECT_EQ(message(), L"Fuel level low|79 km|to empty");
    EXPECT_TRUE(matchesReference(leftDial(), "warnings/low_fuel"));
    set({{Signal::u8FuelDTEStatus, 1}, {Signal::u16LowFuelWrn, 1 << 7}});
    EXPECT_EQ(message(), L"Fuel level low|Refuel soon");
}

TEST_F(Popups, TimedPopupsShowTheirValues) {
    set({{Signal::u8NovixVehicleSpeedLimiterValue, 130},
         {Signal::u8NovixVehicleSpeedLimiterWrn, 2}});
    EXPECT_EQ(message(), L"Speed limited to|130 km/h|for this key");
    // Clears the panel, so that the next popup is seen without waiting for a turn.
    pressLeftPad(Button::Ok);

    set({{Signal::u8MemorySeatStoreNumber, 3}, {Signal::u8MemorySeatWrn, 2}});
    EXPECT_EQ(shownCard<WarningIcon>("lhs_wrn_icons_deck"), WarningIcon::MemorySeat3);
    set(Signal::u8MemorySeatStoreNumber, 5);
    // Position 3 has its own icon. Position 5 has none, so it is named in the text and the icon is
    // left out. The number changes while the popup is up.
    EXPECT_EQ(message(), L"Position 5|saved");
    EXPECT_EQ(shownCard<WarningIcon>("lhs_wrn_icons_deck"), WarningIcon::None);
    pressLeftPad(Button::Ok);

    // The keypad has no buttons 6 and 7.
    set({{Signal::u8FactoryKeypadCodeDigit1, 1},
         {Signal::u8FactoryKeypadCodeDigit2, 5},
         {Signal::u8FactoryKeypadCodeDigit3, 6},
         {Signal::u8FactoryKeypadCodeDigit4, 7},
         {Signal::u8FactoryKeypadCodeDigit5, 2},
         {Signal::u8FactoryKeypadCodeWrn, 1}});
    // Button n is shown as 2n - 1: 1 gives 1, 5 gives 9 and 2 gives 3. The numbers 6 and 7 become
    // question marks.
    EXPECT_EQ(message(), L"Factory|keypad code|1 9 ? ? 3");
}

TEST_F(Popups, TyrePressuresAreShownInTheirUnitAndLimitedToIt) {
    // Changes the unit and the placard mode while the popup's other values stay, then reads the
    // texts.
    const auto show = [this](u32 unit, u32 placards) {
        set({{Signal::u8TPMSUnitsValue, unit}, {Signal::u8TPMSPlacardsWarnings, placards}});
        return tyreTexts();
    };
    set({{Signal::u8TPMSW381_status, 1},
         {Signal::u16TPMSLeftFrontTireValue, 1023},
         {Signal::u8TPMSLeftRearTireStatus, 1},
         {Signal::u16TPMSRightFrontTireValue, 240},
         {Signal::u16TPMSRightRearTireValue, 150},
         {Signal::u8TPMSRightRearTireColor, 1},
         {Signal::u16TPMSFrontPlacardValue, 240},
         {Signal::u8TPMSRearPlacardStatus, 1},
         {Signal::u16TPMSSinglePlacardValue, 36}});
    // 1023 is limited to the three digits of the psi field, and a tyre whose status is 1 shows
    // dashes. Mode 1 puts the single placard, 36, in the rear place and leaves the front one
    // blank.
    EXPECT_THAT(show(0, 1), ElementsAre(L"psi", L"999", L"--", L" ", L"36"));
    EXPECT_THAT(show(0, 3), ElementsAre(L"psi", L"999", L"--", L" ", L" "));
    // Bar has one decimal, so the limit is 9.9 and the dashes follow that form. Unit 3 below keeps
    // the form but shows no unit.
    EXPECT_THAT(show(2, 2), ElementsAre(L"bar", L"9.9", L"-.-", L" ", L" "));
    EXPECT_THAT(show(3, 2), ElementsAre(L" ", L"9.9", L"-.-", L" ", L" "));
    // In kPa the limit is 995, and mode 2 shows both placards, the rear one as dashes because of
    // its status. This call comes last, as the picture below is taken in this state.
    EXPECT_THAT(show(1, 2), ElementsAre(L"kPa", L"995", L"---", L"240", L"---"));
    EXPECT_TRUE(matchesReference(leftDial(), "warnings/tyre_pressures"));
}

TEST_F(Popups, TheSeatPlanFollowsTheBelts) {
    constexpr u32 kSevenSeatsRightHandDrive = 5;
    set(Signal::u8W298_status, 1);
    set({{Signal::u8Seatlayout_LHD_RHD, kSevenSeatsRightHandDrive},
         {Signal::u8Beltcountvalue, 2},
         {Signal::u8W295_RTT_status, 1},
         {Signal::u8R1D_ICON_status, 1},
         {Signal::u8R1P_ICON_status, 0},
         {Signal::u8R2D_ICON_status, 2},
         {Signal::u8R2M_ICON_status, 7},
         {Signal::u8R3P_ICON_status, 1}});
    // The seats and belts are set after the popup was raised, so the picture also proves that it
    // follows later changes.
    EXPECT_TRUE(matchesReference(leftDial(), "warnings/seat_belts"));
}

TEST_F(Popups, TheParkAidChoiceShowsTheVehiclesStatusAndSendsTheCursor) {
    using enum ChoiceMark;
    set({{Signal::u8StgRearParkAidStatus, 1}, {Signal::u8ParkAidWrn, 1 << 4}});
    // Status 1 belongs to the second option, so the cursor starts there.
    EXPECT_EQ(cursorLine(), 2);
    EXPECT_THAT(marks(), ElementsAre(Radio, RadioChosen));
    pressLeftPad({Button::Down, Button::Left});
    EXPECT_EQ(cursorLine(), 1);
    EXPECT_TRUE(matchesReference(leftDial(), "warnings/choice"));

    pressLeftPad(Button::Ok);
    // The first line sends 0. The marks show the vehicle's status and not the driver's choice, so
    // they stay as they were until the vehicle answers.
    EXPECT_THAT(sent(Signal::StgRearParkAidCmd), ElementsAre(0));
    EXPECT_THAT(sent(Signal::WarningRpaSetByUserCmd), ElementsAre(1));
    EXPECT_THAT(marks(), ElementsAre(Radio, RadioChosen));

    // A status that is neither greys the options, but for the one under the cursor.
    set(Signal::u8StgRearParkAidStatus, 3);
    EXPECT_EQ(cursorLine(), 1);
    EXPECT_THAT(marks(), ElementsAre(Radio, Radio));
    EXPECT_EQ(shownValue("lhs_wrn_select_line_1_status"), withColourOffset(RowStatus::Selected));
    EXPECT_EQ(shownValue("lhs_wrn_select_line_2_status"), withColourOffset(RowStatus::Greyed));

    vehicle.respond(true);
    pressLeftPad(Button::Ok);
    // Now the vehicle has taken over the 0, and the mark moves to the first line. The popup stays
    // long enough to show this and is gone a second later.
    EXPECT_THAT(marks(), ElementsAre(RadioChosen, Radio));
    wait(1s);
    EXPECT_EQ(popup(), kNoWarning);
}

TEST_F(Popups, OnLeavingTheDriverAnswersTheAlarmAndTheHeaterInTurn) {
    vehicle.respond(true);
    set({{Signal::u8StgPerimeterAlarmGuardStatus, 0},
         {Signal::u8AlarmReducedGuardWrn, 1},
         {Signal::u8FuelOperatedHeaterWrn, 1 << 6}});
    switchIgnition(false);
    EXPECT_EQ(shownText("lhs_wrn_select_headline_text"), L"Alarm");
    pressLeftPad({Button::Up, Button::Ok});
    // The status was 0, and the other option sends 1. This OK belongs to the alarm alone, so the
    // heater must not have been told to stop.
    EXPECT_THAT(sent(Signal::StgPerimeterAlarmGuardCmd), ElementsAre(1));
    EXPECT_THAT(sent(Signal::WrnFohStopRunningCmd), IsEmpty());

    // The answered choice stays up for a moment before the heater's popup takes its place.
    wait(1s);
    EXPECT_EQ(message(), L"Auxiliary heater on|Press OK to stop it");
    EXPECT_EQ(shownCard<WarningBottom>("lhs_wrn_bottom_deck"), WarningBottom::Ok);
    pressLeftPad(Button::Ok);
    EXPECT_THAT(sent(Signal::WrnFohStopRunningCmd), ElementsAre(1));
    EXPECT_EQ(popup(), kNoWarning);
}

TEST_F(Popups, TheRollAwayPopupOfTheWelcomeGivesWayToAWarningAndReturns) {
    const std::wstring canRoll = L"Transmission|is not in Park|The vehicle|can roll";
    switchIgnition(false);
    set(Signal::u8ParkLockControlEnabledStatus, 1);
    setIgnition(false, WelcomeState::Entry);
    EXPECT_EQ(message(), canRoll);
    set(Signal::u8PerimeterAlarmWrn, 1);
    EXPECT_THAT(message(), HasSubstr(L"Alarm triggered"));
    pressLeftPad(Button::Ok);
    // OK acknowledged the alarm and not the roll-away popup, which has no acknowledgement of its
    // own here and comes back.
    EXPECT_EQ(message(), canRoll);
    // The ignition was off before as well. What ends the popup is leaving the welcome's entry
    // state.
    switchIgnition(false);
    EXPECT_EQ(message(), L"");
}

} // namespace
