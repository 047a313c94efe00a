// The edit pages and the information pages.
#include "display/hmi_view/screens/sign_status.h"
#include "tests/system/settings/settings_fixture.h"

namespace {

using testing::ElementsAre;

class SettingsPages : public SettingsTest {
protected:
    // One reported state and what the page makes of it. At a limit one of the two presses has no
    // effect, so a single command is expected there.
    struct Steps {
        u32 unit;
        u32 status;
        std::wstring shown;
        OffsetRange range;
        std::vector<u32> sentByUpThenDown;
    };

    // Tries each state on the page that is already open. The commands are those of Up followed by
    // Down without any answer from the vehicle, so both steps start from the reported value: 41
    // gives 42 and then 40, not 42 and 41.
    void expectSteps(Signal unit, Signal status, Signal command, const std::vector<Steps>& cases) {
        for (const Steps& expected : cases) {
            SCOPED_TRACE(expected.status);
            // The repeated frame must not undo a correction.
            set({{unit, expected.unit}, {status, expected.status}});
            set(status, expected.status);
            EXPECT_EQ(shownText("speed_offset_value_text"), expected.shown);
            EXPECT_EQ(shownCard<OffsetRange>("speed_offset_range"), expected.range);
            // Drops what was sent before the presses, so that the comparison covers these two
            // alone.
            forgetSent();
            pressLeftPad({Button::Up, Button::Down});
            EXPECT_EQ(sent(command), expected.sentByUpThenDown);
        }
    }

    // Hour, minute and mode are separate texts. In the 24-hour format the mode is a blank, which
    // is the space at the end of "07:25 ".
    static std::wstring clock() {
        return shownText("ffph_hr_text") + L":" + shownText("ffph_min_text") +
               shownText("ffph_clock_mode_text");
    }
};

using enum OffsetRange;

TEST_F(SettingsPages, AnOverspeedThresholdStepsWithinItsRange) {
    startAt({L"Driver assist", L"Traffic signs", L"Speed warning", L"Above 65 km/h"});
    // The vehicle reports the offset plus 16, so 56 means 40. Unit 0 allows up to 40 and unit 1 up
    // to 25. In unit 0 both 3 and 60 fall outside and become 0, from where Up sends 17, while 45
    // in unit 1 is brought down to 25.
    expectSteps(Signal::u8StgTSROverspeedWarningThresholdUnit,
                Signal::u8StgTSROverspeedWarningThreshold2Status,
                Signal::StgTsrOverspeedWarningThreshold2Cmd,
                {{0, 16, L"0", AtLowerLimit, {17}},
                 {0, 56, L"40", AtUpperLimit, {55}},
                 {0, 60, L"0", AtLowerLimit, {17}},
                 {0, 3, L"0", AtLowerLimit, {17}},
                 {1, 41, L"25", AtUpperLimit, {40}},
                 {1, 45, L"25", AtUpperLimit, {40}},
                 {0, 41, L"25", Between, {42, 40}}});
    EXPECT_TRUE(looksLike("threshold"));

    set(Signal::u8StgTSROverspeedWarningStatus, 0);
    // Switching the warning off removes the submenu as well, so the page goes up to the menu above
    // it.
    EXPECT_EQ(headline(), L"Traffic signs");
    EXPECT_TRUE(isListShown());
}

TEST_F(SettingsPages, TheLimitersToleranceStepsWithinItsRangeAndRepeats) {
    startAt({L"Driver assist", L"Speed limiter", L"Tolerance"});
    // The limit is 5 in unit 0 and 10 in unit 2, so 7 becomes 5 in one and stays 7 in the other.
    // In unit 2 the value 11 is shown as a dash below the range, and Up leads from it to 10,
    // whereas 14 is brought down to 10.
    expectSteps(Signal::u8StgDisplayUnitDistanceStatus, Signal::u8StgISAThresholdStatus,
                Signal::StgIsaThresholdCmd,
                {{0, 5, L"5", AtUpperLimit, {4}},
                 {0, 7, L"5", AtUpperLimit, {4}},
                 {0, 15, L"5", AtUpperLimit, {4}},
                 {0, 3, L"3", Between, {4, 2}},
                 {2, 7, L"7", Between, {8, 6}},
                 {2, 10, L"10", AtUpperLimit, {9}},
                 {2, 14, L"10", AtUpperLimit, {9}},
                 {2, 11, L"-", AtLowerLimit, {10}},
                 {2, 0, L"0", AtLowerLimit, {1}}});

    vehicle.respond(true);
    // Holding the button repeats the step, now that the vehicle follows. From 0 the value climbs
    // to 10 and stops there instead of wrapping.
    pressLeftPad(Button::Up, 6s);
    EXPECT_EQ(shownText("speed_offset_value_text"), L"10");
    pressLeftPad(Button::Ok);
    EXPECT_EQ(selectedText(), L"Tolerance");
}

TEST_F(SettingsPages, AHeaterTimeIsEditedHourFirst) {
    vehicle.respond(true);
    set({{Signal::u8StgFOHTime2HourStatus, 6}, {Signal::u8StgFOHTime2MinuteStatus, 30}});
    startAt({L"Settings", L"Vehicle", L"Parking heater", L"Timers", L"Timer 2", L"06:30"});
    pressLeftPad(Button::Up);
    EXPECT_TRUE(looksLike("time"));
    pressLeftPad({Button::Right, Button::Down});
    EXPECT_EQ(shownCard<ClockCard>("ffph_min_card"), ClockCard::Edited);
    // One Up makes 6 into 7, and one Down takes the minutes from 30 to 25.
    EXPECT_EQ(clock(), L"07:25 ");
    // The commands carry a direction and not a time: 0 for up and 1 for down.
    EXPECT_THAT(sent(Signal::StgFohTime2HourCmd), ElementsAre(0));
    EXPECT_THAT(sent(Signal::StgFohTime2MinuteCmd), ElementsAre(1));

    // Hour 24 is not valid and leaves the hour and the mode blank. In the 12-hour format 0 becomes
    // 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    for (const auto& [hour, expected] :
         {std::pair{24U, L" :25 "}, {0U, L"12:25AM"}, {12U, L"12:25PM"}, {13U, L"1:25PM"}}) {
        set({{Signal::u8StgFOHTimeFormatStatus, 1}, {Signal::u8StgFOHTime2HourStatus, hour}});
        EXPECT_EQ(clock(), expected);
    }
    // Left goes back from the minutes to the hour first, and only the second Left leaves the page.
    pressLeftPad(Button::Left);
    EXPECT_EQ(shownCard<ClockCard>("ffph_hr_card"), ClockCard::Edited);
    pressLeftPad(Button::Left);
    EXPECT_EQ(selectedText(), L"1:25 PM");
}

TEST_F(SettingsPages, TheKeyStatusCountsKeysAndDistance) {
    set(Signal::u8InfoNumberOfAdminKeys, 2);
    startAt({L"Settings", L"Restricted key", L"Key status"});
    // Each line adapts to its count, with a wording of its own for no restricted keys and the
    // singular for one admin key.
    EXPECT_THAT(message(), ElementsAre(L"No restricted keys", L"2 admin keys"));
    set({{Signal::u8InfoNumberOfAdminKeys, 1},
         {Signal::u8InfoNumberOfNovixs, 2},
         {Signal::u32InfoNovixMiles, 123'456'789}});
    // A distance beyond seven digits stops at 999999.9 rather than losing its leading digits.
    EXPECT_THAT(message(),
                ElementsAre(L"2 restricted keys", L"1 admin key", L"999999.9 km driven"));
    set({{Signal::u8OdoStatus, 1}, {Signal::u8OdoUnits, 0}});
    // An odometer status of 1 puts dashes in place of the distance, but the unit still follows its
    // own signal.
    EXPECT_EQ(message().back(), L"--.- mi driven");
}

TEST_F(SettingsPages, PausedMonitoringKeepsTheLastLevelGreyed) {
    startAt({L"Driver assist", L"Cruise control"});
    pressLeftPad({Button::Left, Button::Down, Button::Down, Button::Right});
    open({L"Alertness"});
    // The order of the cases matters, because the cursor depends on what came before: status 10
    // gives 23 after level 3, but 11 after 9. Status 6 leaves the cursor at 3.
    for (const auto& [status, cursor] :
         {std::pair{3U, 3}, {6U, 3}, {10U, 23}, {9U, 9}, {10U, 11}, {7U, 7}}) {
        set(Signal::u8InfoDriverMonStatus, status);
        EXPECT_EQ(shownValue("driver_monitoring_cursor"), cursor) << status;
    }
    EXPECT_TRUE(looksLike("alertness"));
}

TEST_F(SettingsPages, TorqueBarsFollowTheVehicle) {
    startAt({L"Driver assist", L"All-wheel drive"});
    set({{Signal::u8InfoVantorAWDFLStatus, 99},
         {Signal::u8InfoVantorAWDFRStatus, 101},
         {Signal::u8InfoVantorAWDRLStatus, 0xFF},
         {Signal::u8InfoVantorAWDRRStatus, 40},
         {Signal::u8GroundsenseMode, 5}});
    // Half the reported value, without its fraction: 99 gives 49 and 101 gives 50. The value 0xFF
    // yields an empty bar and not 127.
    EXPECT_EQ(shownValue("vantor_awd_fl_value"), 49);
    EXPECT_EQ(shownValue("vantor_awd_fr_value"), 50);
    EXPECT_EQ(shownValue("vantor_awd_rl_value"), 0);
    EXPECT_TRUE(looksLike("torque"));
}

TEST_F(SettingsPages, APassingBanTakesTheSecondSignsPlace) {
    startAt({L"Driver assist", L"Traffic signs", L"Current signs"});
    set({{Signal::u8TSR_IOD_SPEED_LIMIT1_STATUS, 4},
         {Signal::u8TSR_IOD_SPEED_LIMIT2, 4},
         {Signal::u8TSR_IOD_SPEED_LIMIT2_STATUS, 3}});
    EXPECT_EQ(shownValue("tsr1_iod_aged_deck"), 0) << "there is no first sign";
    // The second sign keeps its restriction and status even though the first place is empty.
    EXPECT_EQ(shownCard<SignRestriction>("tsr2_iod_restriction_deck"), SignRestriction::Snow);
    EXPECT_EQ(shownCard<SignStatus>("tsr2_iod_status"), SignStatus::NewAndExceeded);

    set({{Signal::u8TSR_IOD_SPEED_LIMIT1, 3},
         {Signal::u8TSR_IOD_SPEED_LIMIT1_STATUS, 1},
         {Signal::u8TSR_SPEED_LIMIT1_VALUE, 120},
         {Signal::u8TSR_IOD_NO_PASSING, 9},
         {Signal::u8TSR_IOD_NO_PASSING_STATUS, 2}});
    EXPECT_TRUE(looksLike("signs"));
    set(Signal::u8TSR_UNITS, 1);
    // The picture for the ban depends on the units as well, so changing them alone must redraw the
    // sign.
    EXPECT_EQ(shownCard<TrafficSign>("tsr2_iod_deck"), TrafficSign::KeepLeftNoLorryPassing);
}

TEST_F(SettingsPages, TyresAndBeltsFollowTheVehicleAndAreRemembered) {
    startAt({L"Driver assist", L"Tyre pressure"});
    set({{Signal::u16TPMSLeftRearTireValue, 1020},
         {Signal::u8TPMSPlacardsInfo, 1},
         {Signal::u16TPMSSinglePlacardValue, 35}});
    // The field holds three digits, so 1020 is shown as 999.
    EXPECT_EQ(shownText("tpms_left_rear_tire_text"), L"999");
    // The single placard value also serves the rear tyres.
    EXPECT_EQ(shownText("tpms_rear_placard_tire_text"), L"35");

    pressLeftPad({Button::Left, Button::Left});
    open({L"Settings", L"Vehicle", L"Seat belts"});
    set(Signal::u8R2P_ICON_status, 2);
    EXPECT_EQ(shownValue("rbm_r2p_deck"), 2);
    EXPECT_THAT(sent(Signal::LastActiveScreenCmd), ElementsAre(5));
    // Settings page 1 is the seat belts and driver page 3 the tyre pressure, the same numbers from
    // which the LastPage tests reopen these pages. Each is sent once, when its page is shown.
    EXPECT_THAT(sent(Signal::LastSettingsPageCmd), ElementsAre(1));
    EXPECT_THAT(sent(Signal::LastDriverPageCmd), ElementsAre(3));
}

} // namespace
