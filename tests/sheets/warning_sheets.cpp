// Contact sheets of every popup and every reconfigurable telltale. Not a test: run it by hand, one
// test at a time (--gtest_filter), and look at what it writes into contact_sheets/.
#include "hmi_logic/warnings/warning_table.h"
#include "tests/sheets/tiled_sheet.h"
#include "tests/system/settings/settings_fixture.h"
#include "tests/system/warnings/warning_inputs.h"
#include "tests/system/warnings/warning_test.h"

namespace {

using warnings::Type;

constexpr sim::Box kPopupArea{70, 40, 360, 300};
constexpr sim::Box kTelltaleArea{136, 322, 296, 406};

// Gives the tests a running panel with values for the popups to show, and rid() to clear one
// warning before the next is raised.
class WarningSheets : public WarningTest {
protected:
    // Values for the popups that show them.
    void SetUp() override {
        set({{Signal::u8TPMSUnitsValue, 1},
             {Signal::u8TPMSPlacardsWarnings, 2},
             {Signal::u16TPMSFrontPlacardValue, 230},
             {Signal::u16TPMSRearPlacardValue, 250},
             {Signal::u16TPMSLeftFrontTireValue, 228},
             {Signal::u16TPMSLeftRearTireValue, 251},
             {Signal::u16TPMSRightFrontTireValue, 180},
             {Signal::u16TPMSRightRearTireValue, 995},
             {Signal::u8TPMSRightFrontTireColor, 1},
             {Signal::u8Seatlayout_LHD_RHD, 1},
             {Signal::u8Beltcountvalue, 3},
             {Signal::u8R1D_ICON_status, 1},
             {Signal::u8R1P_ICON_status, 2},
             {Signal::u8R2D_ICON_status, 1},
             {Signal::u8R2M_ICON_status, 3},
             {Signal::u8DimmingLevel, 7},
             {Signal::u8MemorySeatStoreNumber, 2},
             {Signal::u8FactoryKeypadCodeDigit1, 1},
             {Signal::u8FactoryKeypadCodeDigit2, 5},
             {Signal::u8FactoryKeypadCodeDigit3, 0},
             {Signal::u8FactoryKeypadCodeDigit4, 7},
             {Signal::u8FactoryKeypadCodeDigit5, 2},
             {Signal::u8NovixVehicleSpeedLimiterValue, 120}});
        // Comes after the signals, so that the panel starts with the values in place.
        start();
    }

    // Takes a warning away once it has been captured. The signal has to drop first, or the
    // condition would still be there when the popup is dismissed.
    void rid(Signal signal, const warnings::WarningDefinition& warning) {
        set(signal, 0);
        // Some popups stay up after their signal has gone, and those need Ok.
        if (popup() == warning.id) {
            pressLeftPad(Button::Ok);
        }
        // A timed warning is given its full duration to run out, so that it can't show up in the
        // next tile.
        if (warning.type() == Type::Timed) {
            wait(warning.durationMs() * 1ms);
        }
    }
};

// Goes through every input bit that raises a warning and captures its popup under the warning's
// id. Sixteen tiles fill a sheet, and the destructor writes the remainder.
TEST_F(WarningSheets, Popups) {
    TiledSheet sheet("popups", kPopupArea, 4, 4);
    for (const auto& [signal, byBit] : kWarningInputs) {
        for (u32 bit = 0; bit < byBit.size(); ++bit) {
            const WrnId id = byBit[bit];
            // Bits without a warning have nothing to show. The traffic sign popup is left to
            // TrafficSignSheet below, which starts from a settings page.
            if (id == kNoWarning || id == kTrafficSignWarning) {
                continue;
            }
            const warnings::WarningDefinition& warning = tWrnProperties[id];
            // The ignition must suit the warning before its signal is set: on for those that
            // include kRun, off for the others.
            switchIgnition((warning.ignition & warnings::kRun) != 0);
            set(signal, 1U << bit);
            EXPECT_EQ(popup(), id);
            sheet.add(id);
            // Down changes what an interactive popup shows, so it gets a second tile under the
            // same id.
            if (warning.popup.kind == warnings::PopupKind::Interactive && id != 163) {
                pressLeftPad(Button::Down);
                sheet.add(id);
            }
            rid(signal, warning);
            // A popup left over here would spoil the tiles that follow, so the failure names the
            // id that caused it.
            EXPECT_EQ(popup(), kNoWarning) << id;
        }
    }
}

// The same popups again in their other states.
TEST_F(WarningSheets, Variants) {
    // The ids passed to add() are written out by hand here and aren't checked against popup(), so
    // they must be kept in step with the signals.
    TiledSheet sheet("popup_variants", kPopupArea, 4, 4);
    set(Signal::u8FuelDTEStatus, 1);
    set(Signal::u16LowFuelWrn, 1 << 2);
    sheet.add(59);
    set(Signal::u16LowFuelWrn, 1 << 7);
    sheet.add(64);
    pressLeftPad(Button::Ok);
    set(Signal::u16LowFuelWrn, 0);
    // SetUp() left the level at 7, which the Popups test shows; these are further levels of the
    // same popup.
    for (const u32 level : {1, 12, 13, 18}) {
        set({{Signal::u8DimmingLevel, level}, {Signal::u8DimmingStatus, 2}});
        sheet.add(105);
    }
    set(Signal::u8DimmingStatus, 0);
    // Lets the dimming popup time out, so that it doesn't cover the tyre popups.
    wait(5s);
    // Unit 1 is already on the Popups sheet through SetUp(), which leaves 0 and 2.
    for (const u32 units : {0, 2}) {
        set({{Signal::u8TPMSUnitsValue, units},
             {Signal::u8TPMSPlacardsWarnings, 1},
             {Signal::u8TPMSLeftRearTireStatus, 1},
             {Signal::u8TPMSW381_status, 1}});
        sheet.add(41);
        pressLeftPad(Button::Ok);
        set(Signal::u8TPMSW381_status, 0);
    }
    // Layout 1 is the one from SetUp(), so only the other three are captured here.
    for (const u32 layout : {0, 2, 3}) {
        set({{Signal::u8Seatlayout_LHD_RHD, layout},
             {Signal::u8R3P_ICON_status, 2},
             {Signal::u8W298_status, 1}});
        sheet.add(58);
        pressLeftPad(Button::Ok);
        set(Signal::u8W298_status, 0);
    }
    // Seat 2 comes from SetUp(). The warning is dropped and waited out each time, so that the next
    // seat raises a new popup.
    for (const u32 seat : {1, 3, 4, 5}) {
        set({{Signal::u8MemorySeatStoreNumber, seat}, {Signal::u8MemorySeatWrn, 2}});
        sheet.add(251);
        set(Signal::u8MemorySeatWrn, 0);
        wait(5s);
    }
}

TEST_F(WarningSheets, Telltales) {
    // The tests below add 21 + 2 + 11 + 2 + 12 = 48 tiles, fewer than the 64 that fill a sheet, so
    // the destructor writes the only file.
    TiledSheet sheet("telltales", kTelltaleArea, 8, 8);
    const std::vector<std::pair<Signal, u32>> inputs{
        {Signal::u16DoorAjarWrn, 1 << 1},
        {Signal::u16DoorAjarWrn, 1 << 8},
        {Signal::u16DoorAjarWrn, 1 << 6},
        {Signal::u16DoorAjarWrn, 1 << 7},
        {Signal::u8LowOilPressureRTT, 1},
        {Signal::u8ChargingSysRTT, 1},
        {Signal::u8EngineTempRTT, 1},
        {Signal::u8VEXAOffRTT, 1},
        {Signal::u8PowertrainWrenchRTT, 1},
        {Signal::u8LowWashFluidRTT, 1},
        {Signal::u8WaterInFuelRTT, 1},
        {Signal::u8LDWOffRTT, 1},
        {Signal::u8FrostRTT, 1},
        {Signal::u8FrostRTT, 2},
        {Signal::u8ActiveSteeringWrn, 1},
        {Signal::u8ActiveSteeringWrn, 4},
        {Signal::u8EtmRTT, 1},
        {Signal::u8AutoHighBeamRTT, 1},
        {Signal::u8AutoHoldWrn, 1},
        {Signal::u8AutoHoldWrn, 2},
        {Signal::u8GCCOverspeedRTT, 1},
    };
    // Tiles are numbered in the order of capture, not by warning id, so an input added in the
    // middle shifts every number after it.
    int number = 0;
    for (const auto& [signal, value] : inputs) {
        set(signal, value);
        // Ok is pressed while the signal is still set, so the tile shows what remains after a
        // popup has been acknowledged.
        pressLeftPad(Button::Ok);
        sheet.add(++number);
        set(signal, 0);
    }
    // The two heater telltales are captured with the ignition off; it goes back on for the rest.
    switchIgnition(false);
    set(Signal::u8FuelOperatedHeaterWrn, 1);
    sheet.add(++number);
    set(Signal::u8FuelOperatedHeaterWrn, 1 << 5);
    sheet.add(++number);
    set(Signal::u8FuelOperatedHeaterWrn, 0);
    switchIgnition(true);
    set(Signal::u8W295_RTT_status, 1);
    for (u32 belts = 0; belts <= 10; ++belts) {
        set(Signal::u8Beltcountvalue, belts);
        sheet.add(++number);
    }
    set(Signal::u8W295_RTT_status, 0);
    // The step of 6 makes this loop run for 1 and 7 only.
    for (u32 advice = 1; advice <= 7; advice += 6) {
        set({{Signal::u8TransTypeConfig, 0}, {Signal::u8UpShiftRTT, advice}});
        sheet.add(++number);
    }
    set(Signal::u8TransTypeConfig, 1);
    for (u32 advice = 1; advice <= 12; ++advice) {
        set(Signal::u8UpShiftRTT, advice);
        sheet.add(++number);
    }
}

using TrafficSignSheet = SettingsTest;

TEST_F(TrafficSignSheet, Popup) {
    // With a grid of one tile, add() writes the file at once and the destructor finds nothing
    // left.
    TiledSheet sheet("popup_traffic_sign", kPopupArea, 1, 1);
    startAt({L"Driver assist", L"Traffic signs"});
    set(Signal::u8W1950_status, 1);
    sheet.add(kTrafficSignWarning);
}

} // namespace
