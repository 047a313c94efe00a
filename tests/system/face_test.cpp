// The cluster's face: gauges, telltales, gear and read-outs, from the wire to the design.
#include "display/hmi_view/cluster/cluster_decks.h"
#include "tests/support/cluster_test.h"

namespace {

using Face = ClusterTest;

// Each gauge stops at its full scale: 2501 is shown as 2500, 9000 as 1500, 700 as 670 and 686 as
// 685. Speed and temperature are just one above the limit, so a limit that is off by one is
// noticed.
TEST_F(Face, GaugesFollowTheirSignalsUpToFullScale) {
    set(Signal::u16SpeedGauge, 700);
    start();
    EXPECT_EQ(shownValue("speedometer_gauge"), 700);
    EXPECT_EQ(shownValue("tachometer_gauge"), 150);
    EXPECT_EQ(shownValue("fuel_gauge_full_scale"), 335);
    EXPECT_EQ(shownValue("temp_gauge_full_scale"), 340);
    // The picture is taken at known readings, so that returning to them later shows whether the
    // pointers leave anything behind.
    const sim::Picture before = panelPicture();

    set({{Signal::u16SpeedGauge, 2501},
         {Signal::u16TachGauge, 9000},
         {Signal::sFuelLevel, 700},
         {Signal::sEngineTemp, 686}});
    EXPECT_EQ(shownValue("speedometer_gauge"), 2500);
    EXPECT_EQ(shownValue("tachometer_gauge"), 1500);
    EXPECT_EQ(shownValue("fuel_gauge_full_scale"), 670);
    EXPECT_EQ(shownValue("temp_gauge_full_scale"), 685);
    EXPECT_NE(panelPicture(), before);

    set({{Signal::u16SpeedGauge, 700},
         {Signal::u16TachGauge, 150},
         {Signal::sFuelLevel, 335},
         {Signal::sEngineTemp, 340}});
    // The signals are back at the readings of the first picture, three of them given by the base
    // fixture at the start.
    EXPECT_TRUE(samePicture(panelPicture(), before));

    set(Signal::sFuelLevelStatus, 0);
    // Without a valid level the pointer is hidden through its opacity and is not left standing at
    // an old reading.
    EXPECT_EQ(shownValue("fuel_gauge_pointer_opacity"), 0);
}

// Checks the base fixture's configuration first and then changes region, engine and units together
// on the running display, so the scales and decks have to follow without a restart.
TEST_F(Face, TheConfigurationChoosesScalesRedlineAndUnits) {
    start();
    EXPECT_EQ(shownText("fuel_top_scale_text"), L"1");
    EXPECT_EQ(shownCard<Redline>("redline_deck"), Redline::Petrol);
    EXPECT_EQ(shownCard<DteUnits>("dte_deck"), DteUnits::Kilometres);

    set({{Signal::u8RegionConfig, 1}, {Signal::u8EngineTypeConfig, 1}, {Signal::u8OdoUnits, 0}});
    EXPECT_EQ(shownText("fuel_top_scale_text"), L"F");
    EXPECT_EQ(shownText("eng_temp_top_scale_text"), L"H");
    EXPECT_EQ(shownCard<Redline>("redline_deck"), Redline::Diesel);
    EXPECT_EQ(shownCard<DteUnits>("dte_deck"), DteUnits::MilesAmerica);
    EXPECT_EQ(shownText("odometer_units_text"), L"mi");
}

// For each signal all 18 symbols are checked, so a signal that lights a second symbol fails just
// like one that lights the wrong one. The table gives the names used by the display, which need
// not resemble the signal: u8MILTelltale belongs to "engine_temp".
TEST_F(Face, EachTelltaleSignalLightsItsOwnSymbol) {
    const std::pair<Signal, std::string> telltales[] = {
        {Signal::u8ABSTelltale, "abs"},
        {Signal::u8AirbagTelltale, "airbag"},
        {Signal::u8LeftTurnTelltale, "left_turn"},
        {Signal::u8MILTelltale, "engine_temp"},
        {Signal::u8RightTurnTelltale, "right_turn"},
        {Signal::u8SeatbeltTelltale, "seat_belt"},
        {Signal::u8StabilityCtrlTelltale, "gripfast"},
        {Signal::u8StabilityCtrlOffTelltale, "gripfast_off"},
        {Signal::u8TPMSTelltale, "low_tire_pressure"},
        {Signal::u8eParkBrakeTelltale, "electric_park_brake"},
        {Signal::u8BrakeTelltale, "parking_brake"},
        {Signal::u8FrontFogTelltale, "front_fog"},
        {Signal::u8HighBeamTelltale, "highbeam"},
        {Signal::u8SidemarkerTelltale, "marker"},
        {Signal::u8RearFogTelltale, "rear_fog"},
        {Signal::u8WaitToStartTelltale, "glowplug"},
        {Signal::u8LowBeamMalfTelltale, "lowbeam"},
        {Signal::u8TowHaulTelltale, "towhaul"},
    };
    start();
    for (const auto& [signal, lit] : telltales) {
        set(signal, 1);
        for (const auto& [other, name] : telltales) {
            EXPECT_EQ(isShown(name + "_telltale_opacity"), other == signal)
                << name << " with " << lit;
        }
        set(signal, 0);
    }
}

// A position at 200 is the highlighted one and 100 is the plain state. P falls to 100 when its
// status becomes 1, while the statuses 2 and 3 both bring a position to 200.
TEST_F(Face, TheGearIndicatorFollowsTheSelector) {
    start();
    EXPECT_EQ(shownValue("PRNDS_P"), 200);
    set({{Signal::u8Gear1Status, 1}, {Signal::u8Gear5Status, 2}, {Signal::u8Gear6Status, 3}});
    EXPECT_EQ(shownValue("PRNDS_P"), 100);
    EXPECT_EQ(shownValue("PRNDS_S"), 200);
    EXPECT_EQ(shownValue("PRNDS_3"), 200);
}

// The number is padded with blanks to seven places, and the prefix holds the zeros drawn in those
// blanks: "   12.3" has three blanks and the prefix "000". With nothing to pad, the prefix is a
// single blank. From 1'000'000 tenths the decimal is dropped, and the reading stops at 999999.
// Readings below 1 are not shown as plain tenths: 3 gives 0.5 in miles and 7 gives 0.8 in
// kilometres. Status 1 gives dashes and status 2 the error text, both without zeros.
TEST_F(Face, TheOdometerPadsRoundsAndReportsFaults) {
    const struct {
        u32 tenths, status, metric;
        std::wstring value, prefix;
    } cases[] = {
        {3, 0, 0, L"    0.5", L"0000"},      {7, 0, 1, L"    0.8", L"0000"},
        {123, 0, 1, L"   12.3", L"000"},     {99'999, 0, 1, L" 9999.9", L"0"},
        {999'999, 0, 1, L"99999.9", L" "},   {1'000'000, 0, 1, L"100000", L" "},
        {12'345'678, 0, 1, L"999999", L" "}, {123, 1, 1, L" ------", L" "},
        {123, 2, 1, L" ERROR ", L" "},
    };
    start();
    for (const auto& odometer : cases) {
        set({{Signal::u32Odo, odometer.tenths},
             {Signal::u8OdoStatus, odometer.status},
             {Signal::u8OdoUnits, odometer.metric}});
        EXPECT_EQ(shownText("odometer_text"), odometer.value);
        EXPECT_EQ(shownText("odometer_prefix_text"), odometer.prefix) << odometer.tenths;
    }
}

// The steps build on one another, so their order matters: the second compass step expects SW
// because 9 is no direction and the one shown before it stays.
TEST_F(Face, ReadOutsShowValuesFaultsAndAbsence) {
    const struct {
        Signal signal;
        u32 value;
        const char* field;
        std::wstring text;
    } steps[] = {
        {Signal::u8oat_value, 30, "oat_text", L" -10"},
        {Signal::u8oat_value, 35, "oat_text", L"  -5"},
        {Signal::u8oat_value, 40, "oat_text", L"  0"},
        {Signal::u8oat_status, 2, "oat_text", L"--"},
        {Signal::u8oat_status, 0, "oat_text", L" "},
        {Signal::u8compass_value, 5, "compass_text", L"SW"},
        {Signal::u8compass_value, 9, "compass_text", L"SW"},
        {Signal::u8compass_status, 2, "compass_text", L"--"},
        {Signal::u16FuelDTE, 80, "dte_value_text", L"80"},
        {Signal::u16FuelDTE, 10'000, "dte_value_text", L"9999"},
        {Signal::u8FuelDTEStatus, 1, "dte_value_text", L"---"},
        {Signal::u8FuelDTEStatus, 3, "dte_value_text", L" "},
        {Signal::u8WelcomeDataState, 15, "dte_value_text", L""},
    };
    start();
    // The outside temperature is sent with an offset of 40, so 30 means -10 and 40 means 0. The
    // range stops at 9999 even when 10'000 is sent. A fault shows dashes and an absent value a
    // single blank, whereas the last step, a change of the welcome state, empties the text
    // altogether.
    for (const auto& step : steps) {
        set(step.signal, step.value);
        EXPECT_EQ(shownText(step.field), step.text) << step.field << " after " << step.value;
    }
}

} // namespace
