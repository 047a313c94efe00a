// The trip computer and the fuel economy pages, with their resets.
#include "display/hmi_view/screens/lhs_decks.h"
#include "hmi_logic/core/page_memory.h"
#include "tests/support/cluster_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Checks the trip computer and fuel economy pages by setting raw vehicle values and reading the
// formatted texts and bars. Both fixtures set their values before start(), let the vehicle answer
// commands, and call forgetSent() so that start-up traffic stays out of the expected lists. Resets
// are driven by how long Ok is held and are judged by the exact sequence of commands sent.
// Distances, averages and speeds arrive in tenths, so 2483 shows as 248.3.
class TripComputer : public ClusterTest {
protected:
    TripComputer() {
        set({{Signal::u32TripADistance, 2483},
             {Signal::u16TripAAvgFuel, 64},
             {Signal::u16TripATimeHours, 3},
             {Signal::u8TripATimeMinutes, 7},
             {Signal::u8TripATimeSeconds, 42},
             {Signal::u32TripBDistance, 51}});
        vehicle.respond(true);
        start();
        forgetSent();
    }
};

TEST_F(TripComputer, ShowsAndFollowsTheTripThatIsUp) {
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"Trip A", L"248.3", L"6.4", L"l/100km", L"3:07:42"}));
    set({{Signal::u32TripADistance, 2484}, {Signal::u32TripBDistance, 52}});
    // Both trips changed in the same call, but the field follows the one on show.
    EXPECT_EQ(shownText("trip_dist_val_text"), L"248.4");

    pressLeftPad(Button::Up);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"Trip B", L"5.2", L"0:00:00"}));
    EXPECT_THAT(sent(Signal::LastTripPageCmd), ElementsAre(2));

    set(Signal::u8FEMetricUnitsConfig, 0);
    EXPECT_EQ(shownText("trip_afe_unit_text"), L"km/l");
    set(Signal::u8OdoUnits, 0);
    // Distance and consumption both change with this one signal, although the consumption
    // configuration set above stays as it was.
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"mi", L"mpg"}));
    set({{Signal::u8OdoStatus, 2}, {Signal::u8TripBAvgFuelStatus, 1}});
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"----.-", L"--.-"}));
}

TEST_F(TripComputer, HoldingOkForTwoSecondsResetsTheTrip) {
    set(Signal::u8LHButtonOk, 1);
    EXPECT_EQ(shownCard<LhsBottom>("lhs_bottom_deck"), LhsBottom::Progress);
    // Together with the next wait this brackets the reset: nothing may have gone out after 1400
    // ms, and both values must have 300 ms later, with Ok still down.
    wait(1400ms);
    EXPECT_THAT(sent(Signal::TripAResetCmd), IsEmpty());
    wait(300ms);
    EXPECT_THAT(sent(Signal::TripAResetCmd), ElementsAre(1, 2));
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"0.0", L"0:00:00", L"Hold OK to reset"}));

    set(Signal::u8LHButtonOk, 0);
    // Letting go adds the two closing values to the list; the reset itself was done while the
    // button was down.
    EXPECT_THAT(sent(Signal::TripAResetCmd), ElementsAre(1, 2, 3, 3));
    EXPECT_EQ(vehicle.value(Signal::u32TripBDistance), 51U);
}

TEST_F(TripComputer, AnEarlyReleaseResetsNothingAndStartsTheNextHoldAfresh) {
    pressLeftPad(Button::Ok, 1s);
    // The two holds add up to 2.5 s, enough for a reset if the time carried over, but each is too
    // short by itself.
    pressLeftPad(Button::Ok, 1500ms);
    wait(3s);
    EXPECT_THAT(sent(Signal::TripAResetCmd), IsEmpty());
    EXPECT_EQ(shownText("lhs_bottom_text"), L"Hold OK to reset");
}

TEST_F(TripComputer, AHoldKeepsItsTripAndThePage) {
    pressLeftPad(Button::Down);
    set(Signal::u8LHButtonOk, 1);
    // Ok is still down: Up turns to Trip A and Left does not leave the page. The reset still goes
    // to Trip B, where the hold began.
    pressLeftPad({Button::Left, Button::Up});
    wait(1s);
    EXPECT_THAT(sent(Signal::TripBResetCmd), ElementsAre(1, 2));
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"Trip A", L"248.3"}));

    // Leaving the page completes the handshake.
    setIgnition(false, WelcomeState::Asleep);
    EXPECT_THAT(sent(Signal::TripBResetCmd), ElementsAre(1, 2, 3));
}

TEST_F(TripComputer, ValuesOfTenCharactersShowWhole) {
    set({{Signal::u16TripATimeHours, 1234},
         {Signal::u8TripATimeMinutes, 5},
         {Signal::u8TripATimeSeconds, 9},
         {Signal::u32TripADistance, 999'999'999}});
    // Minutes and seconds are padded to two digits and hours are not, so four-digit hours give ten
    // characters, as does the distance.
    EXPECT_EQ(shownText("trip_clk_val_text"), L"1234:05:09");
    EXPECT_EQ(shownText("trip_dist_val_text"), L"99999999.9");
}

// Starts on the fuel economy page, because the last active screen is set before start().
class FuelEconomy : public ClusterTest {
protected:
    FuelEconomy() {
        set({{Signal::u8LastActiveScreenStatus, static_cast<u32>(LeftPage::FuelEconomy)},
             {Signal::u16FuelAFE, 75},
             {Signal::u16FuelIFE, 150},
             {Signal::u16AverageSpeed, 583},
             {Signal::u8FuelHistoryBarGraph2, 15},
             {Signal::u8FuelHistoryBarGraphStatus2, 1},
             {Signal::u8InfoAutoStartStop, 1}});
        vehicle.respond(true);
        start();
        forgetSent();
    }
};

TEST_F(FuelEconomy, CyclesThroughTheConfiguredPages) {
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"Fuel economy", L"7.5", L"l/100km", L"30"}));
    // 150 is 15.0 l/100km, half of the scale that ends at 30.
    EXPECT_EQ(shownValue("eco_ife"), kEconomyBarFull / 2);
    pressLeftPad(Button::Down);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"Fuel history", L"7.5", L"30", L"15"}));
    EXPECT_EQ(shownValue("hist_afe2_clip"), kEconomyBarFull / 2);
    // The average of 7.5 is a quarter of 30. The history bar checked above is in whole units, so
    // its 15 is half.
    EXPECT_EQ(shownValue("hist_afe"), kEconomyBarFull / 4);
    pressLeftPad(Button::Down);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"Average speed", L"58.3", L"km/h"}));
    pressLeftPad(Button::Down);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"Auto start-stop", L"Engine stopped"}));

    set(Signal::u8AverageSpeedConfig, 0);
    pressLeftPad({Button::Down, Button::Up, Button::Up});
    // The first three presses give 1, 2, 3. With average speed gone, Down wraps from 3 to 0, Up
    // wraps back to 3, and the second Up skips 2 and lands on 1.
    EXPECT_THAT(sent(Signal::LastFuelPageCmd), ElementsAre(1, 2, 3, 0, 3, 1));
    EXPECT_EQ(shownValue("lhs_down_arrow_deck"), 1);

    set({{Signal::u8FuelIFEConfig, 0}, {Signal::u8AutoStartStopConfig, 0}});
    // Fuel history is the one page left, so Down has nowhere to go and the arrow disappears.
    pressLeftPad(Button::Down);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Fuel history");
    EXPECT_EQ(shownValue("lhs_down_arrow_deck"), 0);
}

TEST_F(FuelEconomy, UnitsSetTheScale) {
    set(Signal::u8FuelMetricUnits, 0);
    // The bar's end and middle labels change with the unit: 20 and 10 here, 40 and 20 for mpg.
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"km/l", L"20", L"10"}));
    set(Signal::u8FuelUnits, 0);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"mpg", L"40", L"20"}));
    set(Signal::u8FuelIFEDisplayType, 1);
    // Only the instantaneous value turns into gal/h, with 150 shown as 15.0; the average stays in
    // mpg.
    EXPECT_THAT(shownTexts(), IsSupersetOf({L"15.0", L"gal/h", L"mpg"}));
}

TEST_F(FuelEconomy, EveryStartStopCodeHasAMessage) {
    // Up from the first page wraps round to the last, the start-stop page.
    pressLeftPad(Button::Up);
    for (u32 code = 0; code <= 32; ++code) {
        set(Signal::u8InfoAutoStartStop, code);
        // Codes 0 and 32 lie just outside the range and must leave the line empty or a single
        // character. The code is printed if a check fails.
        EXPECT_EQ(shownText("lhs_shared_lne1_text").size() > 1, code >= 1 && code <= 31) << code;
    }
}

TEST_F(FuelEconomy, AHoldResetsItsOwnPageOnce) {
    pressLeftPad(Button::Ok, 1900ms);
    EXPECT_THAT(sent(Signal::FuelEconomyResetCmd), IsEmpty());
    // Far longer than needed, to show that one hold resets once; the lists at the end would reveal
    // a second reset.
    pressLeftPad(Button::Ok, 5s);
    EXPECT_EQ(shownText("eco_cons_avg_val_text"), L"0.0");
    EXPECT_EQ(vehicle.value(Signal::u16AverageSpeed), 583U);

    pressLeftPad({Button::Down, Button::Down});
    pressLeftPad(Button::Ok, 2100ms);
    EXPECT_EQ(shownText("avg_spd_val_text"), L"0.0");

    // There is nothing to reset on the start-stop page, but it stays while Ok is down.
    pressLeftPad(Button::Down);
    set(Signal::u8LHButtonOk, 1);
    pressLeftPad(Button::Left, 3s);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Auto start-stop");

    // Read the three lists by position: the first reset sent 1, 1, 0 and the second 0, 0, 1.
    // Economy and history are reset together, average speed separately, and the start-stop page
    // adds nothing.
    EXPECT_THAT(sent(Signal::FuelEconomyResetCmd), ElementsAre(1, 0));
    EXPECT_THAT(sent(Signal::FuelHistoryResetCmd), ElementsAre(1, 0));
    EXPECT_THAT(sent(Signal::AverageSpeedResetCmd), ElementsAre(0, 1));
}

TEST_F(FuelEconomy, TheLargestAverageShowsWhole) {
    set(Signal::u16FuelAFE, 65535);
    EXPECT_EQ(shownText("eco_cons_avg_val_text"), L"6553.5");
    pressLeftPad(Button::Down);
    EXPECT_EQ(shownText("hist_avg_val_text"), L"6553.5");
}

} // namespace
