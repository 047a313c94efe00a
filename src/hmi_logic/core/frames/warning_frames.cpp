/*
 * Stores the warning inputs, the rear belt states and the tyre pressures, then has the system
 * chart decide again which warning to show. Status frames are tables copied in one go and followed
 * by a single event, with no look at which value changed. Command frames work differently: their
 * arrival alone retriggers one particular warning. Belt and tyre status also goes to the settings
 * chart.
 */
#include "hmi_logic/core/frames/warning_frames.h"

#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/warnings/warning_state.h"

namespace {

// The inputs are stored together and followed by one reevaluation, so their order here carries no
// meaning and a new input needs only a row. Its global must be a u8, u16 or u32, the widths that
// SignalGlobal can point to. The low-fuel value is also read by the fuel handler in the trip
// frames, which compares it when the distance to empty changes.
constexpr SignalGlobal kWarningInputs[] = {
    GLOBAL(u8VehicleMoving),
    GLOBAL(u8VehicleMovingStatus),
    GLOBAL(u8OilChangeRequiredWrn),
    GLOBAL(u8OilChangeSoonWrn),
    GLOBAL(u8ParkBrakeWrn),
    GLOBAL(u8BrakeFluidLow),
    GLOBAL(u8CheckBrakeSysWrn),
    GLOBAL(u16TPMSWrn),
    GLOBAL(u8PerimeterAlarmWrn),
    GLOBAL(u8RemoveObjectsPassWrn),
    GLOBAL(u16DoorAjarWrn),
    GLOBAL(u8ParkAidWrn),
    GLOBAL(u8AutoparkFaultWrn),
    GLOBAL(u8LowOilPressureRTT),
    GLOBAL(u8LowWashFluidRTT),
    GLOBAL(u8EngineTempRTT),
    GLOBAL(u8ChargingSysRTT),
    GLOBAL(u8VEXAOffRTT),
    GLOBAL(u8PowertrainWrenchRTT),
    GLOBAL(u8PowerSteeringWrn),
    GLOBAL(u8FrostRTT),
    GLOBAL(u8WaterInFuelRTT),
    GLOBAL(u8LoadShedLowBattWrn),
    GLOBAL(u8LoadShedPowerOffWrn),
    GLOBAL(u8VehicleModeTransportWrn),
    GLOBAL(u8VehicleModeFactoryWrn),
    GLOBAL(u8SteeringMalfWrn),
    GLOBAL(u8SteeringColLockWrn),
    GLOBAL(u8TractionControlWrn),
    GLOBAL(u8TransNotInParkWrn),
    GLOBAL(u8PowertrainCoolingWrn),
    GLOBAL(u8UpShiftRTT),
    GLOBAL(u8AdaptiveHeadLampsWrn),
    GLOBAL(u8CheckFuelFillInletWrn),
    GLOBAL(u8SpeedControlRTT),
    GLOBAL(u8ServiceGripfastWrn),
    GLOBAL(u8DimmingStatus),
    GLOBAL(u8DimmingLevel),
    GLOBAL(u16ElectricParkBrakeWrn),
    GLOBAL(u8ElectricParkBrakeReleaseWrn),
    GLOBAL(u8FuelOperatedHeaterWrn),
    GLOBAL(u16AdaptiveCruiseControlWrn),
    GLOBAL(u8BlindSpotMonitoringWrn),
    GLOBAL(u8CCDFaultWrn),
    GLOBAL(u8CrossTrafficAlertWrn),
    GLOBAL(u8DriverAlertWrn),
    GLOBAL(u8PEPSWrn),
    GLOBAL(u8VehicleOffWrn),
    GLOBAL(u8HillStartAssistNotAvailableWrn),
    GLOBAL(u8ImmobilizerWrn),
    GLOBAL(u8LaneAssistWrn),
    GLOBAL(u8LDWOffRTT),
    GLOBAL(u8NovixActiveDriveSafelyWrn),
    GLOBAL(u8NovixBuckleUpToUnmuteRadioWrn),
    GLOBAL(u8NovixLDWOnWrn),
    GLOBAL(u8NovixCheckSpeedDriveSafelyWrn),
    GLOBAL(u8NovixTracCtrlAlwaysOnWrn),
    GLOBAL(u8NovixVehicleSpeedLimiterWrn),
    GLOBAL(u8CheckAwd4wd4x4Wrn),
    GLOBAL(u8PowerChildLockWrn),
    GLOBAL(u8ShiftbyWireNeutralTowWrn),
    GLOBAL(u8ShiftbyWireMessage2To5Wrn),
    GLOBAL(u8ShiftbyWireMessage8To14Wrn),
    GLOBAL(u8ShiftbyWireMessage15To21Wrn),
    GLOBAL(u16ShiftbyWireMessage23To31Wrn),
    GLOBAL(u8ShiftbyWireMessageLimitedModeWrn),
    GLOBAL(u8FactoryKeypadCodeWrn),
    GLOBAL(u8FactoryKeypadCodeDigit1),
    GLOBAL(u8FactoryKeypadCodeDigit2),
    GLOBAL(u8FactoryKeypadCodeDigit3),
    GLOBAL(u8FactoryKeypadCodeDigit4),
    GLOBAL(u8FactoryKeypadCodeDigit5),
    GLOBAL(u8TrimSwitchInhibitWrn),
    GLOBAL(u8NovixVehicleSpeedLimiterValue),
    GLOBAL(u8AutomaticEngineIdleShutdownWrn),
    GLOBAL(u8SpinoutDetectedHazardsActivatedWrn),
    GLOBAL(u8LowKeyFOBBatteryWrn),
    GLOBAL(u8NovixParkAidCannotbeDeactivatedWrn),
    GLOBAL(u8TransNotInParkRunStrWrn),
    GLOBAL(u8AlarmReducedGuardWrn),
    GLOBAL(u8EngineOnWrn),
    GLOBAL(u8TSROverspeedWrn),
    GLOBAL(u16StopStartWrn),
    GLOBAL(u8RemoteStartWrn),
    GLOBAL(u8StartingSystemWrn),
    GLOBAL(u16LowFuelWrn),
    GLOBAL(u8CitySafetyWrn),
    GLOBAL(u16TransmissionWrn),
    GLOBAL(u8ParkLockWrn),
    GLOBAL(u8MemorySeatWrn),
    GLOBAL(u8MemorySeatStoreNumber),
    GLOBAL(u8TrailerWrn),
    GLOBAL(u8AutoParkWrn),
    GLOBAL(u8TowBarWrn),
    GLOBAL(u8ChargeSystemWrn),
    GLOBAL(u8DimLvlEvent),
    GLOBAL(u8PreCollisionWrn),
    GLOBAL(u8ActiveSteeringWrn),
    GLOBAL(u16Awd4wd4x4Wrn),
    GLOBAL(u8TransNotInParkParkLockWrn),
    GLOBAL(u8AutoHoldWrn),
    GLOBAL(u8ParkLockControlEnabledStatus),
    GLOBAL(u8ChangePtuWrn),
    GLOBAL(u8OffRoadModeWrn),
    GLOBAL(u8TrailerSwayReduceSpeedWrn),
    GLOBAL(u16HillDescentControlWrn),
    GLOBAL(u8LowOilLevelWrn),
    GLOBAL(u16GroundsenseWrn),
    GLOBAL(u8EtmRTT),
};

// The belt status as the regular frame reports it: the count, an icon status for each seat
// position, the seat layout and the status of the related warnings.
constexpr SignalGlobal kRearBelts[] = {
    GLOBAL(u8Beltcountvalue),     GLOBAL(u8R1D_ICON_status), GLOBAL(u8R1P_ICON_status),
    GLOBAL(u8R2D_ICON_status),    GLOBAL(u8R2P_ICON_status), GLOBAL(u8R2M_ICON_status),
    GLOBAL(u8R3D_ICON_status),    GLOBAL(u8R3P_ICON_status), GLOBAL(u8R3M_ICON_status),
    GLOBAL(u8Seatlayout_LHD_RHD), GLOBAL(u8W295_RTT_status), GLOBAL(u8W296_status),
    GLOBAL(u8W297_status),        GLOBAL(u8W298_status),
};

// The count and icons that arrive with the popup's command. They have globals of their own, so a
// regular belt frame stored meanwhile does not overwrite what the popup was sent.
constexpr SignalGlobal kRearBeltsOfPopup[] = {
    GLOBAL(u8Beltcountvalue_cmd), GLOBAL(u8R1D_ICON_cmd), GLOBAL(u8R1P_ICON_cmd),
    GLOBAL(u8R2D_ICON_cmd),       GLOBAL(u8R2P_ICON_cmd), GLOBAL(u8R2M_ICON_cmd),
    GLOBAL(u8R3D_ICON_cmd),       GLOBAL(u8R3P_ICON_cmd), GLOBAL(u8R3M_ICON_cmd),
};

// Mixes u16 pressures with u8 colours, statuses and units. Each row carries a pointer of the right
// width, so one store() handles them all.
constexpr SignalGlobal kTyrePressures[] = {
    GLOBAL(u16TPMSLeftFrontTireValue),  GLOBAL(u16TPMSLeftRearTireValue),
    GLOBAL(u16TPMSRightFrontTireValue), GLOBAL(u16TPMSRightRearTireValue),
    GLOBAL(u16TPMSFrontPlacardValue),   GLOBAL(u16TPMSRearPlacardValue),
    GLOBAL(u16TPMSSinglePlacardValue),  GLOBAL(u8TPMSLeftFrontTireColor),
    GLOBAL(u8TPMSLeftRearTireColor),    GLOBAL(u8TPMSRightFrontTireColor),
    GLOBAL(u8TPMSRightRearTireColor),   GLOBAL(u8TPMSLeftFrontTireStatus),
    GLOBAL(u8TPMSLeftRearTireStatus),   GLOBAL(u8TPMSRightFrontTireStatus),
    GLOBAL(u8TPMSRightRearTireStatus),  GLOBAL(u8TPMSFrontPlacardStatus),
    GLOBAL(u8TPMSRearPlacardStatus),    GLOBAL(u8TPMSSinglePlacardStatus),
    GLOBAL(u8TPMSPlacardsInfo),         GLOBAL(u8TPMSPlacardsWarnings),
    GLOBAL(u8TPMSUnitsValue),           GLOBAL(u8TPMSW381_status),
    GLOBAL(u8TPMSW382_status),
};

// These values feed both a warning and an information page of the menu.
void receiveStatus(sbus::FrameBytes frame, std::span<const SignalGlobal> signals) {
    // The result is not needed, since both charts are told with every frame after the initial
    // state, whether or not a value changed. All the signals are stored before the first event, so
    // neither chart meets a half-renewed set.
    store(frame, signals);
    if (initialStateComplete()) {
        hmi_system_model_event(SystemEvent::Reevaluate);
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
}

// Brings a warning up again on command, even when no stored value differs. Comparing values would
// miss this case, because a repeated command can carry the same content.
void showAgain(WrnId warning) {
    // Retriggers before the event, so that the reevaluation already takes the renewed warning into
    // account.
    wrn_Retrigger(warning);
    hmi_system_model_event(SystemEvent::Reevaluate);
}

} // namespace

// Leaves it to the system chart to work out which warning follows from the inputs. The event goes
// out once for each frame and not once for each input, so inputs that belong together, such as a
// keypad code's digits, are judged as a set.
void HmiRxWarning(sbus::FrameBytes frame) {
    store(frame, kWarningInputs);
    if (initialStateComplete()) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

void HmiRxRbm(sbus::FrameBytes frame) { receiveStatus(frame, kRearBelts); }

// Shares the path of the rear belts, so new pressures reach both the warning and the menu page
// from one call.
void HmiRxTpms(sbus::FrameBytes frame) { receiveStatus(frame, kTyrePressures); }

// The frame's content is not read; its arrival is the whole message.
void HmiRxRbmW297NewCmd(sbus::FrameBytes /*frame*/) { showAgain(kRearBeltMonitorWarning); }

// Unlike the other two commands this one brings data. It must be stored before the warning is
// shown again, or the popup would be evaluated with the belts of the previous command.
void HmiRxRbmW298NewCmd(sbus::FrameBytes frame) {
    store(frame, kRearBeltsOfPopup);
    showAgain(kRearBeltUnbuckledWarning);
}

// Reads nothing from the frame. The pressures come with the separate status frame, and the warning
// is evaluated with those stored last.
void HmiRxTpmsW381NewCmd(sbus::FrameBytes /*frame*/) { showAgain(kTyrePressureWarning); }
