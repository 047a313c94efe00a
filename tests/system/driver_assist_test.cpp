// The driver-assist page, from the vehicle's signals to the design.
#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/screens/das_decks.h"
#include "tests/support/cluster_test.h"

namespace {

using enum Signal;

// Feeds vehicle signals in and reads back the cards, texts and pictures that result. The cruise
// speed is 100 and the limiter's 50, so that a test can tell from the number which of the two is
// on show.
class DriverAssist : public ClusterTest {
protected:
    DriverAssist() {
        set({{u8DA_SpeedValue, 100}, {u8DA_ASLD_Speedvalue, 50}, {u8StgTrafficSignRecogConfig, 0}});
        start();
    }

    // Brings up the open dial with the road and a car ahead. Signals that a test has set before
    // and that are not listed here stay as they were.
    void cruiseAdaptively() {
        set({{u8DA_ActiveDisplayItem, 1},
             {u8DA_RTTStatus, 0},
             {u8DA_SpeedSetValueStatus, 1},
             {u8DA_SpeedValueUnits, 1},
             {u8DA_ACC_CarPos, 2}});
    }

    static DasContent content() { return shownCard<DasContent>("das_car_deck"); }
    static bool isDialOpen() {
        return shownCard<DialLayout>("speedometer_deck") == DialLayout::Open;
    }
    // Joins number and unit so that one comparison covers both. With neither field shown the
    // result is a lone bar, not an empty text.
    static std::wstring setSpeed() {
        return shownText("das_lim_set_speed_text") + L"|" +
               shownText("das_lim_set_speed_unit_text");
    }
    // The right part of the panel, from column 860 to the edge at 1280.
    static sim::Picture speedometer() { return panelPicture({860, 0, 1280, 422}); }
};

TEST_F(DriverAssist, EachDisplayItemShowsItsOwnSetting) {
    set({{u8DA_RTTStatus, 0},
         {u8DA_SpeedSetValueStatus, 1},
         {u8DA_SpeedValueUnits, 1},
         {u8DA_ACC_Speed_Color, 2},
         {u8DA_ASLD_SpeedStatus, 1}});
    // Item 2 takes the limiter's 50 and reads mph although u8DA_SpeedValueUnits is 1, so that unit
    // must not reach the limiter. Items 0 and 3 share a telltale and differ in the inactive flag.
    const struct {
        u32 item;
        DasTelltale telltale;
        const wchar_t* setSpeed;
        i32 inactive;
        bool road;
    } kCases[] = {
        {0, DasTelltale::CruiseActive, L"100|km/h", 0, false},
        {1, DasTelltale::AdaptiveCruiseActive, L"100|km/h", 1, true},
        {2, DasTelltale::LimiterActive, L"50|mph", 0, false},
        {3, DasTelltale::CruiseActive, L"100|km/h", 1, false},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.item);
        set(u8DA_ActiveDisplayItem, expected.item);
        EXPECT_EQ(shownCard<DasTelltale>("das_telltale_1_deck"), expected.telltale);
        EXPECT_EQ(setSpeed(), expected.setSpeed);
        EXPECT_EQ(shownValue("das_lim_set_speed_inactive"), expected.inactive);
        // The dial must open for the same item that shows the car ahead, which is item 1 alone.
        EXPECT_EQ(isDialOpen(), expected.road);
        EXPECT_EQ(isShown("das_car_in_front_yorigin"), expected.road);
    }
    set(u8DA_SpeedSetValueStatus, 0);
    // The loop ends on item 3, so this is the cruise speed: without a valid status its digits turn
    // to dashes and the unit stays.
    EXPECT_EQ(setSpeed(), L"---|km/h");
}

// The set speed changes from 100 to 255 while the ignition is off, so a page that came back with
// its old text would fail the last check.
TEST_F(DriverAssist, ThePageGoesWithTheIgnitionAndComesBackUpToDate) {
    cruiseAdaptively();
    setIgnition(false, WelcomeState::Asleep);
    set(u8DA_SpeedValue, 255);
    EXPECT_FALSE(isDialOpen());
    EXPECT_EQ(shownValue("das_lim_text_deck"), 0);

    setIgnition(true, WelcomeState::Driving);
    wait(2s);
    EXPECT_TRUE(isDialOpen());
    EXPECT_EQ(setSpeed(), L"255|km/h");
}

TEST_F(DriverAssist, FrequentFramesHoldUpNeitherTheTextNorTheCar) {
    cruiseAdaptively();
    EXPECT_EQ(shownValue("das_car_in_front_yorigin"), kCarAheadWithoutText);

    // The text is still missing after 200 ms of changing speeds and must be there after 300 ms. If
    // each speed frame started the delay afresh, the second ramp would keep the text away and the
    // car in its old place.
    vehicle.store(u8DA_TextStatus, 1);
    vehicle.ramp(u8DA_SpeedValue, 110, 200ms);
    EXPECT_EQ(shownText("das_lim_distance_bar_text"), L"");
    vehicle.ramp(u8DA_SpeedValue, 120, 100ms);
    EXPECT_EQ(shownText("das_lim_distance_bar_text"), L"Override");
    EXPECT_EQ(shownValue("das_car_in_front_yorigin"), kCarAheadWithText);

    // The measured distance takes the text's place.
    set({{u8DA_DistanceIndicationStatus, 1}, {u8DA_DistanceIndicationValue, 7}});
    EXPECT_EQ(shownText("das_lim_distance_bar_text"), L"");
    EXPECT_EQ(shownValue("das_car_in_front_yorigin"), -11);
    EXPECT_TRUE(isShown("das_dia_deck"));
}

TEST_F(DriverAssist, LaneKeepingShowsEvenLinesThatItHasNotFound) {
    // Indexed by the marker status: 0 gives card 2, 3 gives card 3, and both 4 and 5 give card 0.
    constexpr std::array kCards{2, 1, 4, 3, 0, 0};
    set(u8DA_RightLaneMarkerStatus, 0);
    for (u32 marker = 0; marker < kCards.size(); ++marker) {
        set(u8DA_LeftLaneMarkerStatus, marker);
        EXPECT_EQ(shownValue("das_lane_left_assist_deck"), kCards[marker]) << marker;
    }
    set(u8DA_LaneAssistRTTStatus, 0);
    // The loop has left the left marker at 5 and the right one is still at 0, so with the assist
    // status at 0 the two sides must show different cards.
    EXPECT_EQ(shownCard<DasLane>("das_lane_left_assist_deck"), DasLane::NotFound);
    EXPECT_EQ(shownCard<DasLane>("das_lane_right_assist_deck"), DasLane::Tracked);
}

TEST_F(DriverAssist, TheDigitalSpeedEndsWithTheScaleAndYieldsToTheRoad) {
    set(u8DA_DigitalSpeedStatus, 1);
    // Units 0 are mph with a scale up to 162, units 1 are km/h up to 261. One more, 163 or 262,
    // must keep the dial closed, and the highest value itself must still be shown.
    for (const auto& [units, highest] : {std::pair{0U, 162U}, std::pair{1U, 261U}}) {
        set({{u8DA_DigitalSpeedUnits, units}, {u16DA_DigitalSpeedValue, highest + 1}});
        EXPECT_FALSE(isDialOpen());
        set(u16DA_DigitalSpeedValue, highest);
        EXPECT_EQ(shownText("digital_speed_value_integer"), std::to_wstring(highest));
        EXPECT_EQ(shownText("digital_speed_units_text"), units == 0 ? L"mph" : L"km/h");
    }
    set({{u8DA_ActiveDisplayItem, 0}, {u8StgTSRStatus, 1}});
    EXPECT_EQ(content(), DasContent::DigitalSpeed);
    set(u8DA_DigitalSpeedStatus, 0);
    EXPECT_EQ(content(), DasContent::Road);
    set({{u8DA_DigitalSpeedStatus, 1}, {u8DA_LaneAssistRTTStatus, 0}});
    // The digital speed is on again, yet the lane status at 0 keeps the road in view.
    EXPECT_EQ(content(), DasContent::Road);
}

TEST_F(DriverAssist, SignsFollowTheSettingsAndTheRegion) {
    set({{u8TSR_DA_SPEED_LIMIT1, 1},
         {u8TSR_SPEED_LIMIT1_VALUE, 80},
         {u8TSR_DA_SPEED_LIMIT1_STATUS, 3},
         {u8DA_SpeedLimitStatus, 1},
         {u16DA_SpeedLimitValue, 65},
         {u8StgTSRStatus, 2}});
    EXPECT_EQ(shownText("tsr1_speed_integer"), L"");

    // The automatic limiter needs the signs, whatever the setting.
    set(u8DA_ASLD_RTTStatus, 2);
    EXPECT_EQ(shownText("tsr1_speed_integer"), L"80");
    // Status 3 shows as 2 as long as the overspeed warning is off in the settings.
    EXPECT_EQ(shownValue("tsr1_status"), 2);
    set(u8StgTSROverspeedWarningStatus, 1);
    set(u8TSR_DA_SPEED_LIMIT1_STATUS, 3);
    // The status was sent again after the setting changed, so this value comes from a frame that
    // met the warning switched on.
    EXPECT_EQ(shownValue("tsr1_status"), 3);
    set(u8TSR_DA_SPEED_LIMIT1_STATUS, 4);
    EXPECT_EQ(shownValue("tsr1_status"), 0);
    EXPECT_EQ(shownValue("tsr1_aged_deck"), 1);

    set(u8RegionConfig, 1);
    set(u16DA_SpeedLimitValue, 65);
    // In region 1 the limit moves to the navigation sign and takes its number from
    // u16DA_SpeedLimitValue, 65, not from the 80 of the first sign.
    EXPECT_EQ(shownText("tsr1_speed_integer"), L"");
    EXPECT_EQ(shownText("nav_speed_integer"), L"65");
}

TEST_F(DriverAssist, NoPassingTakesThePlaceOfTheSecondSign) {
    set({{u8StgTSRStatus, 1}, {u8TSR_DA_SPEED_LIMIT2, 2}, {u8TSR_DA_NO_PASSING_STATUS, 1}});
    // Rows are the units and columns the no-passing value. Values 0 and 1 leave card 15 with
    // status 0; from 2 on a no-passing card takes over, so value 3 gives card 3 in units 0 and
    // card 4 in units 1. Value 4 has the same card in both.
    constexpr i32 kCards[2][8] = {{15, 15, 1, 3, 5, 7, 9, 11}, {15, 15, 2, 4, 5, 8, 10, 12}};
    for (u32 units = 0; units < 2; ++units) {
        for (u32 sign = 0; sign < 8; ++sign) {
            set({{u8TSR_UNITS, units}, {u8TSR_DA_NO_PASSING, sign}});
            EXPECT_EQ(shownValue("tsr2_deck"), kCards[units][sign]) << units << ' ' << sign;
            EXPECT_EQ(shownValue("tsr2_status"), sign < 2 ? 0 : 2);
        }
    }
}

TEST_F(DriverAssist, LooksRightInTheClosedDialAndInTheOpenOne) {
    set({{u8DA_ActiveDisplayItem, 3},
         {u8DA_RTTStatus, 1},
         {u8DA_SpeedSetValueStatus, 1},
         {u8DA_SpeedValueUnits, 1},
         {u8StgTSRStatus, 1},
         {u8TSR_DA_SPEED_LIMIT1, 1},
         {u8TSR_SPEED_LIMIT1_VALUE, 120},
         {u8TSR_DA_NO_PASSING, 6}});
    EXPECT_TRUE(matchesReference(speedometer(), "driver_assist/closed_dial"));

    // The sign settings made for the first picture are not taken back, so the second picture
    // depends on them too.
    cruiseAdaptively();
    set({{u8DA_TextStatus, 1},
         {u8DA_LaneAssistRTTStatus, 0},
         {u8DA_LeftLaneMarkerStatus, 0},
         {u8DA_RightLaneMarkerStatus, 3}});
    EXPECT_TRUE(matchesReference(speedometer(), "driver_assist/adaptive_cruise"));
}

} // namespace
