/*
 * Drives the whole process through a simulated vehicle and checks that the vehicle gets its
 * answers. The constructor only stores signal values; start() then runs the process, boots the
 * vehicle and lets the display settle. Later inputs go to the vehicle, whose acknowledgement
 * passes to settle(), which waits and so records a picture for the contact sheet. TearDown()
 * checks for faulty display lists and writes the sheet. The flag mStarted separates the two
 * phases: until it is set, nothing waits for the display or records the panel.
 */
#include "tests/support/cluster_test.h"

#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "main/hmi_main.h"
#include "sim/board/display/display_controller.h"
#include "sim/kernel/process.h"

namespace {

// Equipment flags, which the constructor sets to 1 before it applies the values below.
constexpr Signal kPresent[] = {
    Signal::u8WelcomeConfig,     Signal::u8PointerRetraction,    Signal::u8FuelIFEConfig,
    Signal::u8FuelHistoryConfig, Signal::u8AverageSpeedConfig,   Signal::u8AutoStartStopConfig,
    Signal::u8VOPSConfigAMFM,    Signal::u8VOPSConfigSdars,      Signal::u8VOPSConfigDAB,
    Signal::u8VOPSConfigCD,      Signal::u8VOPSConfigNavigation, Signal::u8VOPSConfigEntertainment,
    Signal::u8VOPSConfigPhone,
};

// The state that a test starts from. A test overrides single entries by calling set() before
// start(), since the constructor has stored these by then.
constexpr sbus::SignalValue kStandingVehicle[] = {
    {Signal::u8IgnPosition, static_cast<u32>(IgnitionPosition::Run)},
    {Signal::u8WelcomeDataState, static_cast<u32>(WelcomeState::Driving)},
    {Signal::u8LastActiveScreenStatus, static_cast<u32>(LeftPage::Trip)},
    {Signal::u8InfotainLastActiveScreenStatus, static_cast<u32>(InfotainmentScreen::Summary)},

    // Metric units
    {Signal::u8ICPlantConfigUnits, 1},
    {Signal::u8OdoUnits, 1},
    {Signal::u8FEMetricUnitsConfig, 1},
    {Signal::u8FuelUnits, 1},
    {Signal::u8FuelMetricUnits, 1},
    {Signal::u8oat_units, 1},

    // In Park, idling, half full and warm, at 21 degrees and facing north-east
    {Signal::u8GearAllStatus, 1},
    {Signal::u8Gear1Status, 2},
    {Signal::u8Gear2Status, 1},
    {Signal::u8Gear3Status, 1},
    {Signal::u8Gear4Status, 1},
    {Signal::u8Gear5Status, 1},
    {Signal::u16TachGauge, 150},
    {Signal::sFuelLevel, 335},
    {Signal::sFuelLevelStatus, 1},
    {Signal::sEngineTemp, 340},
    {Signal::sEngineTempStatus, 1},
    {Signal::u16FuelDTE, 412},
    {Signal::u32Odo, 123'456},
    {Signal::u8oat_value, 61},
    {Signal::u8oat_status, 1},
    {Signal::u8compass_value, 1},
    {Signal::u8compass_status, 1},

    // No cruise control and no lane keeping; for these signals 0 means on
    {Signal::u8DA_ActiveDisplayItem, 3},
    {Signal::u8DA_RTTStatus, 2},
    {Signal::u8DA_TextStatus, 4},
    {Signal::u8DA_SpeedSetValueStatus, 2},
    {Signal::u8DA_SpeedValueUnits, 2},
    {Signal::u8DA_LaneAssistRTTStatus, 1},
    {Signal::u8DA_LeftLaneMarkerStatus, 4},
    {Signal::u8DA_RightLaneMarkerStatus, 4},
};

} // namespace

ClusterTest::ClusterTest() {
    for (const Signal feature : kPresent) {
        vehicle.store(feature, 1);
    }
    for (const sbus::SignalValue& entry : kStandingVehicle) {
        vehicle.store(entry.signal, entry.value);
    }
    // The sheet has read its environment by now, because members are constructed before this body
    // runs. With no language asked for, the signal is left as it was.
    if (const std::optional<u32> language = mSheet.language()) {
        vehicle.store(Signal::u8StgLanguageStatus, *language);
    }
}

void ClusterTest::TearDown() {
    // An expectation rather than an assertion, so the sheet below is written even when a list was
    // faulty, which is when its pictures help most.
    EXPECT_EQ(sim::displayController().faultyLists(), 0U);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    mSheet.write(std::string(test.test_suite_name()) + "." + test.name());
}

void ClusterTest::startProcess() {
    sim::startProcess(HmiMain);
    // From here on set() and the pad functions wait and record. It is set before boot(), so that
    // the settle() in start() already takes the first picture.
    mStarted = true;
}

void ClusterTest::start() {
    startProcess();
    // A boot that is not acknowledged shows up as a failed expectation in settle(), and the test
    // goes on.
    settle(vehicle.boot());
}

// All the values go out in one call and share one settling time, whereas separate calls would each
// wait.
void ClusterTest::set(sim::Vehicle::Values values) { settle(vehicle.set(values)); }

void ClusterTest::set(Signal signal, std::string_view text) { settle(vehicle.set(signal, text)); }

// The two frames arrive in this order, as they do from a vehicle.
void ClusterTest::setIgnition(bool on, WelcomeState welcome) {
    set({{Signal::u8IgnPosition,
          static_cast<u32>(on ? IgnitionPosition::Run : IgnitionPosition::Off)},
         {Signal::u8WelcomeDataState, static_cast<u32>(welcome)}});
}

void ClusterTest::pressLeftPad(Button button, platform::Duration held) {
    settle(vehicle.press(sim::Pad::Lh, button, held));
}

void ClusterTest::pressRightPad(Button button, platform::Duration held) {
    settle(vehicle.press(sim::Pad::Rh, button, held));
}

// Each press settles before the next one, so that every state on the way is recorded. Three
// buttons mean three presses of the default 100 ms, each followed by 500 ms of settling. An empty
// list does nothing.
void ClusterTest::pressLeftPad(Buttons buttons) {
    for (const Button button : buttons) {
        pressLeftPad(button);
    }
}

void ClusterTest::pressRightPad(Buttons buttons) {
    for (const Button button : buttons) {
        pressRightPad(button);
    }
}

// The picture is taken once, at the end of the wait, so a state that comes and goes within it is
// not kept. To record such a state, split the wait.
void ClusterTest::wait(platform::Duration duration) {
    vehicle.wait(duration);
    if (mStarted) {
        mSheet.record();
    }
}

// The acknowledgement is checked even before the process is started; only the wait depends on
// mStarted.
void ClusterTest::settle(bool acknowledged) {
    EXPECT_TRUE(acknowledged) << "the cluster does not answer";
    if (mStarted) {
        wait(kSettlingTime);
    }
}
