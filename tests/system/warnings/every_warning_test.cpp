// Raises each warning over the wire, sees its popup on the panel, and sees it go.
#include "design/theme.h"
#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/warnings/warning_table.h"
#include "tests/system/settings/settings_fixture.h"
#include "tests/system/warnings/warning_test.h"

#include <set>

namespace {

using warnings::Type;

// A signal and the warnings its bits raise. The index in byBit is the bit number: for
// u8ParkAidWrn, bit 0 raises 38, bits 1 to 3 raise nothing and bit 4, the value 0x10, raises 37.
struct Input {
    Signal signal;
    std::vector<WrnId> byBit; // 0 for a bit that raises nothing
};

// The vehicle's side of the agreement, kept apart from the cluster's table so as to check it.
const Input kInputs[] = {
    {Signal::u8RemoveObjectsPassWrn, {1}},
    {Signal::u8ServiceGripfastWrn, {2}},
    {Signal::u8TransNotInParkRunStrWrn, {3}},
    {Signal::u8ParkLockWrn, {113, 114, 4}},
    {Signal::u8TransNotInParkWrn, {5}},
    {Signal::u8TransNotInParkParkLockWrn, {6}},
    {Signal::u8EngineOnWrn, {7, 8}},
    {Signal::u16DoorAjarWrn, {16, 9, 12, 14, 15, 19, 17, 18, 13}},
    {Signal::u8VehicleModeTransportWrn, {10}},
    {Signal::u8VehicleModeFactoryWrn, {11}},
    {Signal::u8PowerSteeringWrn, {22, 20, 21}},
    {Signal::u8SteeringMalfWrn, {23}},
    {Signal::u8SteeringColLockWrn, {24}},
    {Signal::u8PerimeterAlarmWrn, {25}},
    {Signal::u8LowOilPressureRTT, {26}},
    {Signal::u8ChargeSystemWrn, {27, 28, 29}},
    {Signal::u8EngineTempRTT, {30}},
    {Signal::u8PowertrainCoolingWrn, {31}},
    {Signal::u8CheckBrakeSysWrn, {32}},
    {Signal::u8BrakeFluidLow, {33}},
    {Signal::u8ParkBrakeWrn, {34}},
    {Signal::u8AutoparkFaultWrn, {35}},
    {Signal::u8AlarmReducedGuardWrn, {36}},
    {Signal::u8ParkAidWrn, {38, 0, 0, 0, 37, 152}},
    {Signal::u16TPMSWrn, {39, 40, 43, 44, 45, 46, 47, 0, 48, 49}},
    {Signal::u8TPMSW381_status, {41}},
    {Signal::u8TPMSW382_status, {42}},
    {Signal::u8CrossTrafficAlertWrn, {55, 53, 50, 51}},
    {Signal::u8BlindSpotMonitoringWrn, {54, 52, 153}},
    {Signal::u8W296_status, {56}},
    {Signal::u8W297_status, {57}},
    {Signal::u8W298_status, {58}},
    {Signal::u16LowFuelWrn, {69, 70, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68}},
    {Signal::u16Awd4wd4x4Wrn, {72, 71, 73, 81, 80, 82, 75, 74, 76}},
    {Signal::u8CheckAwd4wd4x4Wrn, {77, 79, 78}},
    {Signal::u8PowertrainWrenchRTT, {83}},
    {Signal::u8LaneAssistWrn, {86, 84, 85, 88, 89, 87}},
    {Signal::u8DriverAlertWrn, {0, 90, 91}},
    {Signal::u8LowWashFluidRTT, {92}},
    {Signal::u8OilChangeRequiredWrn, {93}},
    {Signal::u8OilChangeSoonWrn, {94}},
    {Signal::u8TrailerWrn, {95, 96, 97, 98, 99, 100, 101, 102}},
    {Signal::u8AdaptiveHeadLampsWrn, {103}},
    {Signal::u8DimmingStatus, {104, 105}},
    {Signal::u8StartingSystemWrn, {106, 107, 109, 117}},
    {Signal::u8PEPSWrn, {108, 115, 120}},
    {Signal::u8RemoteStartWrn, {110, 112, 111}},
    {Signal::u8ImmobilizerWrn, {124, 123, 121, 125, 126, 116, 119, 122}},
    {Signal::u8VehicleOffWrn, {118}},
    {Signal::u8AutomaticEngineIdleShutdownWrn, {127, 128, 129}},
    {Signal::u8LoadShedLowBattWrn, {130}},
    {Signal::u8LoadShedPowerOffWrn, {131}},
    {Signal::u16AdaptiveCruiseControlWrn, {218, 156, 194, 0, 219, 132, 133, 157, 217}},
    {Signal::u8WaterInFuelRTT, {134}},
    {Signal::u8CheckFuelFillInletWrn, {135}},
    {Signal::u8TractionControlWrn, {138, 139, 136, 140, 137}},
    {Signal::u8NovixActiveDriveSafelyWrn, {141}},
    {Signal::u8NovixVehicleSpeedLimiterWrn, {142, 143, 146, 145}},
    {Signal::u8NovixCheckSpeedDriveSafelyWrn, {144}},
    {Signal::u8NovixBuckleUpToUnmuteRadioWrn, {147}},
    {Signal::u8NovixTracCtrlAlwaysOnWrn, {148, 149}},
    {Signal::u8NovixParkAidCannotbeDeactivatedWrn, {150}},
    {Signal::u8NovixLDWOnWrn, {151}},
    {Signal::u8CCDFaultWrn, {154, 155}},
    {Signal::u8FuelOperatedHeaterWrn, {162, 159, 160, 161, 158, 0, 163, 245}},
    {Signal::u16StopStartWrn, {164, 165, 166, 0, 167, 168, 169, 170, 171, 172, 239, 240}},
    {Signal::u8ShiftbyWireMessage2To5Wrn, {173, 174, 175, 176}},
    {Signal::u8ShiftbyWireMessageLimitedModeWrn, {177}},
    {Signal::u8ShiftbyWireMessage8To14Wrn, {189, 178, 0, 181, 180, 182, 185}},
    {Signal::u8ShiftbyWireMessage15To21Wrn, {183, 184, 186, 187, 179, 192, 294}},
    {Signal::u8ShiftbyWireNeutralTowWrn, {188, 191, 190}},
    {Signal::u8SpinoutDetectedHazardsActivatedWrn, {193}},
    {Signal::u8TrimSwitchInhibitWrn, {195}},
    {Signal::u8PowerChildLockWrn, {196}},
    {Signal::u8FactoryKeypadCodeWrn, {197}},
    {Signal::u16ElectricParkBrakeWrn,
     {198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 214}},
    {Signal::u8ElectricParkBrakeReleaseWrn, {212, 213, 215}},
    {Signal::u8HillStartAssistNotAvailableWrn, {216}},
    {Signal::u8LowKeyFOBBatteryWrn, {220}},
    {Signal::u16TransmissionWrn,
     {222, 223, 221, 234, 235, 236, 237, 228, 224, 225, 226, 227, 230, 229}},
    {Signal::u8CitySafetyWrn, {231, 232, 233}},
    {Signal::u8W1950_status, {238}},
    {Signal::u8TowBarWrn, {241, 242, 243, 244}},
    {Signal::u8AutoHoldWrn, {0, 0, 247, 248, 249, 246}},
    {Signal::u8MemorySeatWrn, {250, 251}},
    {Signal::u8ActiveSteeringWrn, {252, 253, 254, 255}},
    {Signal::u8PreCollisionWrn, {258, 257, 256}},
    {Signal::u8ChangePtuWrn, {259, 260, 261, 262}},
    {Signal::u8OffRoadModeWrn, {263, 264, 265, 266}},
    {Signal::u8TrailerSwayReduceSpeedWrn, {267}},
    {Signal::u16HillDescentControlWrn, {268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278}},
    {Signal::u8LowOilLevelWrn, {279}},
    {Signal::u16GroundsenseWrn, {280, 281, 282, 283, 284, 285, 286, 287, 288, 289}},
    {Signal::u16ShiftbyWireMessage23To31Wrn, {292, 0, 290, 293, 291}},
};

// The steps of the low-fuel warning differ only in the distance that the vehicle sends.
bool sharesItsContent(WrnId id) { return id > kFirstLowFuelWarning && id < kLastLowFuelWarning; }

// The colour of the panel's left edge, as it is on the screen.
WarningBackground edgeColour() {
    // Keeps the upper five bits of each colour channel and drops the lower three, so 0x1F becomes
    // 0x18. A case below can match only if its theme colour has those lower bits clear.
    constexpr u32 kFiveBits = 0xF8F8F8;
    // One pixel of the edge stands for the whole of it. A colour that matches none of the three
    // counts as no warning background.
    switch (panelPicture({80, 160, 81, 161}).at(0, 0) & kFiveBits) {
    case design::theme::kAmber.standard: return WarningBackground::Amber;
    case design::theme::kRed.standard: return WarningBackground::Red;
    case design::theme::kTextSecondary.standard: return WarningBackground::Grey;
    default: return WarningBackground::None;
    }
}

std::ptrdiff_t brightPixels(const sim::Box& area) {
    // The top bit of each channel. A pixel counts as soon as one channel reaches 0x80: 0x800000
    // counts, 0x7F7F7F does not.
    constexpr u32 kHalfOfAnyChannel = 0x808080;
    return std::ranges::count_if(panelPicture(area).pixels,
                                 [](u32 pixel) { return (pixel & kHalfOfAnyChannel) != 0; });
}

// These areas tell whether an icon and some content are drawn at all. What the content says is
// compared through shownTexts().
constexpr sim::Box kIconArea{183, 58, 247, 122};
constexpr sim::Box kContentArea{86, 132, 344, 260};

// Runs once for each entry of kInputs. seeItCome raises a warning and checks its looks, and
// seeItGo ends it in the way its type demands and leaves the panel empty for the next bit. Both
// take what they expect from the cluster's own table.
class EveryWarning : public WarningTest, public testing::WithParamInterface<Input> {
protected:
    void seeItCome(Signal signal, u32 value, const warnings::WarningDefinition& warning) {
        set(signal, value);
        // A failed ASSERT leaves this helper but not the test, which goes on to seeItGo. The
        // checks of the looks are skipped then, as they would describe another popup.
        ASSERT_EQ(popup(), warning.id);
        EXPECT_EQ(edgeColour(), warning.popup.background);
        EXPECT_GT(brightPixels(kContentArea), 200);
        // A warning without an icon is not checked in this area.
        if (warning.popup.icon != WarningIcon::None) {
            EXPECT_GT(brightPixels(kIconArea), 200);
        }

        // insert() reports false in second when the same texts were already there, so two warnings
        // of one signal with equal content are noticed. The low-fuel steps strictly between the
        // first and the last are exempt.
        const bool isNewText = mTexts.insert(shownTexts()).second;
        EXPECT_TRUE(isNewText || sharesItsContent(warning.id));
    }

    void seeItGo(Signal signal, const warnings::WarningDefinition& warning) {
        switch (warning.type()) {
        case Type::Timed:
            // Its condition has ended, and a second of its time has passed.
            set(signal, 0);
            // With a second already gone, this ends 0.2 s before the popup's time is up, and the
            // next wait 0.2 s after it. For a 4 s warning the waits are 2.8 s and 0.4 s, so the
            // looks fall at about 3.8 s and 4.2 s. A duration of 1.2 s or less would leave nothing
            // to wait for.
            wait(warning.durationMs() * 1ms - 1200ms);
            EXPECT_EQ(popup(), warning.id);
            wait(400ms);
            break;
        case Type::Acknowledgeable:
            // OK comes while the condition still holds, so the popup can have gone only through
            // the acknowledgement. Clearing the signal afterwards ends the condition too.
            pressLeftPad(Button::Ok);
            EXPECT_EQ(popup(), kNoWarning);
            set(signal, 0);
            break;
        case Type::Persistent:
            pressLeftPad(Button::Ok);
            // Longer than a 4 s turn, so neither OK nor the passing of a turn has removed it. It
            // goes when its signal falls.
            wait(5s);
            EXPECT_EQ(popup(), warning.id);
            set(signal, 0);
            break;
        }
        // Whichever way it ended, nothing may be left, or the next bit's warning would share the
        // panel with it.
        EXPECT_EQ(popup(), kNoWarning);
        EXPECT_EQ(edgeColour(), WarningBackground::None);
    }

private:
    // googletest makes a new fixture for each parameter, so texts are compared among the warnings
    // of one signal and not across signals.
    std::set<std::vector<std::wstring>> mTexts;
};

TEST_P(EveryWarning, ComesAndGoes) {
    const auto& [signal, byBit] = GetParam();
    start();
    // Takes the bits one at a time, in order. set() writes the whole signal, so a bit that raises
    // nothing may stay set when the loop continues: the next value replaces it.
    for (u32 bit = 0; bit < byBit.size(); ++bit) {
        // Names the bit in any failure inside the helpers, which otherwise would not tell it.
        SCOPED_TRACE("bit " + std::to_string(bit));
        if (byBit[bit] == kNoWarning) {
            set(signal, 1U << bit);
            EXPECT_EQ(popup(), kNoWarning);
            continue;
        }
        // kInputs says which warning a bit must raise, and the cluster's table says how that
        // warning should look and end.
        const warnings::WarningDefinition& warning = tWrnProperties[byBit[bit]];
        if (warning.id == kTrafficSignWarning) {
            continue; // it needs its menu open, and has a test of its own
        }
        // The ignition is set before the signal, as a warning counts only in its own positions.
        // One that counts in run is tried there, any other with the ignition off. Warnings of one
        // signal can differ in this, so it is done for each bit.
        switchIgnition((warning.ignition & warnings::kRun) != 0);
        seeItCome(signal, 1U << bit, warning);
        seeItGo(signal, warning);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, EveryWarning, testing::ValuesIn(kInputs),
                         [](const testing::TestParamInfo<Input>& test) {
                             // googletest wants names that are unique and made of letters, digits
                             // and underscores. The signal's number gives both as long as a signal
                             // has one entry in kInputs.
                             return "Signal" + std::to_string(static_cast<int>(test.param.signal));
                         });

using TrafficSignWarning = SettingsTest;

TEST_F(TrafficSignWarning, ComesOnlyOverItsMenuAndAfterAllOthers) {
    set(Signal::u8W1950_status, 1);
    // The signal is already set, but Driver assist is just the menu above, so no popup may appear
    // over it. It is cleared next, so that raising it again over the open menu is a fresh start.
    startAt({L"Driver assist"});
    EXPECT_EQ(shownValue("lhs_wrn_deck"), 0);
    set(Signal::u8W1950_status, 0);
    open({L"Traffic signs"});

    set(Signal::u8BrakeFluidLow, 1);
    set(Signal::u8W1950_status, 1);
    // Longer than a 4 s turn: this warning does not take turns with brake fluid but waits until
    // that has been acknowledged.
    wait(5s);
    EXPECT_FALSE(wrn_IsRequested(kTrafficSignWarning));
    pressLeftPad(Button::Ok);
    EXPECT_EQ(shownText("lhs_wrn_line_1_text"), L"Traffic sign recognition");
    EXPECT_EQ(edgeColour(), WarningBackground::Grey);
    // It goes by itself, without a button and with its signal still set, and the menu underneath
    // is back.
    wait(4s);
    EXPECT_EQ(headline(), L"Traffic signs");
}

// The remembered traffic-sign page opens straight into that menu, and Left shows its list.
TEST_F(TrafficSignWarning, ComesOverItsMenuReachedByTheRememberedPage) {
    set({{Signal::u8LastActiveScreenStatus, static_cast<u32>(LeftPage::DriverAssist)},
         {Signal::u8LastDriverPageStatus, 1}});
    // The remembered page is set before the start, because the start is what opens it.
    start();
    pressLeftPad(Button::Left);
    EXPECT_EQ(headline(), L"Traffic signs");
    EXPECT_TRUE(isListShown());

    set(Signal::u8W1950_status, 1);
    // Having come by the remembered page, the menu must count as open just as if the driver had
    // entered it.
    EXPECT_TRUE(wrn_IsRequested(kTrafficSignWarning));
    EXPECT_EQ(shownText("lhs_wrn_line_1_text"), L"Traffic sign recognition");
}

TEST_F(TrafficSignWarning, ComesAtOnceOverItsRememberedPageWhenAlreadyRaised) {
    set({{Signal::u8LastActiveScreenStatus, static_cast<u32>(LeftPage::DriverAssist)},
         {Signal::u8LastDriverPageStatus, 1}});
    set(Signal::u8W1950_status, 1);
    // Here the signal is set before the panel starts, so the warning must be found at the start
    // and not at a change of the signal.
    start();
    EXPECT_TRUE(wrn_IsRequested(kTrafficSignWarning));
    EXPECT_EQ(shownText("lhs_wrn_line_1_text"), L"Traffic sign recognition");
}

// Guards the list itself. A count of 0 is a warning that no bit raises and a count of 2 one that
// is listed twice. The zeros for unused bits go into the set as well, but the check starts at 1.
// Raising kWarningCount makes this fail until the new number has its place in kInputs.
TEST(WarningInputs, CoverEveryWarningOnce) {
    std::multiset<WrnId> ids;
    for (const Input& input : kInputs) {
        ids.insert(input.byBit.begin(), input.byBit.end());
    }
    for (WrnId id = 1; id <= kWarningCount; ++id) {
        EXPECT_EQ(ids.count(id), 1U) << id;
    }
}

} // namespace
