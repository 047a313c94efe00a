#include "hmi_logic/warnings/telltale_inputs.h"

#include <utility>

#include "display/hmi_view/screens/reconfigurable_telltales.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/warnings/telltale_list.h"
#include "hmi_logic/warnings/warning_display_chart.h"
#include "hmi_logic/warnings/warning_state.h"
#include "hmi_logic/warnings/warning_table.h"

using namespace warnings;

namespace {

// Values of u8TransTypeConfig.
constexpr u8 kAutomaticTransmission = 0;
constexpr u8 kManualTransmission = 1;

bool ignitionIn(IgnitionMask positions) {
    return (hmi_warnings_velk_model_get_ign_mask() & positions) != 0;
}

bool bit(u8 input, u8 number, IgnitionMask positions = kIgnitionOn) {
    return ignitionIn(positions) && ((input >> number) & 1) != 0;
}

template <typename... Ids>
bool requested(Ids... ids) {
    return (wrn_IsRequested(ids) || ...);
}

bool requestedAmong(WrnId first, WrnId last) {
    for (WrnId id = first; id <= last; ++id) {
        if (wrn_IsRequested(id)) {
            return true;
        }
    }
    return false;
}

bool doorAjar() {
    return requested(kDriverDoorWarning, kPassengerDoorWarning, kRearLeftDoorWarning,
                     kRearRightDoorWarning, kAnyDoorWarning);
}

bool powertrainFault() {
    return requestedAmong(kFirstDrivelineWarning, kLastDrivelineWarning) ||
           bit(u8PowertrainWrenchRTT, 0);
}

struct TelltaleInput {
    WrnRttId id;
    bool (*isOn)();
};

using enum TelltaleCode;

// Those that come on together join the list in this order, but for the front doors, which lead.
// clang-format off
constexpr TelltaleInput kInputs[] = {
    {Bonnet,            [] { return requested(kBonnetWarning); }},
    {Door,              doorAjar},
    {BootLid,           [] { return requested(kBootWarning); }},
    {Tailgate,          [] { return requested(kTailgateGlassWarning, kTailgateWarning); }},
    {OilPressure,       [] { return requested(kOilPressureWarning); }},
    {Charging,          [] { return bit(u8ChargingSysRTT, 0); }},
    {EngineTemperature, [] { return bit(u8EngineTempRTT, 0); }},
    {BlindSpotOff,      [] { return bit(u8VEXAOffRTT, 0, kRun); }},
    {Powertrain,        powertrainFault},
    {WasherFluid,       [] { return requested(kWasherFluidWarning); }},
    {WaterInFuel,       [] { return bit(u8WaterInFuelRTT, 0); }},
    {LaneDepartureOff,  [] { return bit(u8LDWOffRTT, 0); }},
    {Heater,            [] { return bit(u8FuelOperatedHeaterWrn, 0, kIgnitionOff); }},
    {HeaterTimer,       [] { return bit(u8FuelOperatedHeaterWrn, 5, kIgnitionOff | kRun); }},
    {Ice,               [] { return bit(u8FrostRTT, 1); }},
    {Frost,             [] { return bit(u8FrostRTT, 0); }},
    {SteeringAmber,     [] { return bit(u8ActiveSteeringWrn, 0) || bit(u8ActiveSteeringWrn, 1); }},
    {SteeringRed,       [] { return bit(u8ActiveSteeringWrn, 2); }},
    {TestMode,          [] { return bit(u8EtmRTT, 0); }},
};
// clang-format on

bool wrn_IsGccOverspeedRttActive() { return bit(u8GCCOverspeedRTT, 0); }

FuelColour fuelColour() {
    if (requested(kVeryLowFuelWarning)) {
        return FuelColour::VeryLow;
    }
    return requestedAmong(kFirstLowFuelWarning, kLastLowFuelWarning) ? FuelColour::Low
                                                                     : FuelColour::ByLevel;
}

u8 shiftAdviceFor(u8 transmission) {
    const bool applies = ignitionIn(kIgnitionOn) && u8TransTypeConfig == transmission;
    return applies && u8UpShiftRTT <= kLastShiftAdvice ? u8UpShiftRTT : 0;
}

// An automatic transmission gets only the bare arrows.
TelltaleCode automaticShift() {
    if (wrn_IsGccOverspeedRttActive()) {
        return None;
    }
    switch (shiftAdviceFor(kAutomaticTransmission)) {
    case kShiftUpAdvice: return ShiftUp;
    case kShiftDownAdvice: return ShiftDown;
    default: return None;
    }
}

AutoHold autoHold() {
    if (bit(u8AutoHoldWrn, 1)) {
        return AutoHold::Fault;
    }
    return bit(u8AutoHoldWrn, 0) ? AutoHold::Active : AutoHold::Off;
}

tRttIndicators shownIndicators;

} // namespace

void wrn_UpdateRttIndicators() {
    const tRttIndicators indicators{.engineOverheated = requested(kEngineOverheatedWarning),
                                    .fuelColour = fuelColour(),
                                    .autoHighBeam = u8AutoHighBeamRTT != 0,
                                    .automaticShift = automaticShift(),
                                    .overspeed = u8GCCOverspeedRTT != 0,
                                    .autoHold = autoHold(),
                                    .manualShift = shiftAdviceFor(kManualTransmission)};
    if (std::exchange(shownIndicators, indicators) != indicators) {
        HmiViewRttIndicatorsSet(indicators);
    }
}

void wrn_UpdateAllRttInputs() {
    if (requested(kDriverDoorWarning, kPassengerDoorWarning)) {
        wrn_SetRtt(Door, true);
    }
    for (const TelltaleInput& input : kInputs) {
        wrn_SetRtt(input.id, input.isOn());
    }
}

void wrn_UpdateNonCycleRtt() { wrn_SetNonCycleRtt(bit(u8W295_RTT_status, 0)); }
