// The answers to the settings menu: every setting is reported back as it was sent, and the heater's
// clocks and the action pages work.
#include "sim/vehicle/responses/responses.h"
#include "sim/vehicle/vehicle.h"

namespace sim {
namespace {

// Pairs a command with the status that repeats it. The value passes through unchanged and
// unchecked, so this table suits only settings that need nothing beyond the echo or have the rest
// done elsewhere.
struct Setting {
    Signal command;
    Signal status;
};

// The answers registered below keep references to these rows, which works because the table has
// static storage and outlives the registration loop. A setting that is merely echoed needs one
// more row and no code. The first three rows, the units, are also answered in unit_responses.cpp,
// where the reported values are converted.
constexpr Setting kSettings[] = {
    {Signal::StgDispUnitTempCmd, Signal::u8StgDisplayUnitTempStatus},
    {Signal::StgTpmsUnitsCmd, Signal::u8StgTPMSUnitsStatus},
    {Signal::StgDisplayUnitDistanceCmd, Signal::u8StgDisplayUnitDistanceStatus},
    {Signal::StgSecondScaleCmd, Signal::u8StgSecondScaleStatus},
    {Signal::StgLanguageCmd, Signal::u8StgLanguageStatus},
    {Signal::StgGripFastCmd, Signal::u8StgGripfastStatus},
    {Signal::StgAdaptiveSteeringInDCmd, Signal::u8StgAdaptiveSteeringInDStatus},
    {Signal::StgAdaptiveSteeringInSCmd, Signal::u8StgAdaptiveSteeringInSStatus},
    {Signal::StgTrailerSwayCmd, Signal::u8StgTrailerSwayStatus},
    {Signal::StgBsmCmd, Signal::u8StgBSMStatus},
    {Signal::StgCitySafetyCmd, Signal::u8StgCitySafetyStatus},
    {Signal::StgFcwSensitivityCmd, Signal::u8StgFCWSensitivityStatus},
    {Signal::StgFcwFrontDistAlertCmd, Signal::u8StgFCWFrontDistAlertStatus},
    {Signal::StgFcwActiveBrakingCmd, Signal::u8StgFCWActiveBrakingStatus},
    {Signal::StgCtaCmd, Signal::u8StgCTAStatus},
    {Signal::StgAccCmd, Signal::u8StgACCStatus},
    {Signal::StgDasCmd, Signal::u8StgDASStatus},
    {Signal::StgLaModeCmd, Signal::u8StgLAModeStatus},
    {Signal::StgLaIntensityCmd, Signal::u8StgLAIntensityStatus},
    {Signal::StgFrontParkAidCmd, Signal::u8StgFrontParkAidStatus},
    {Signal::StgRearParkAidCmd, Signal::u8StgRearParkAidStatus},
    {Signal::StgHillStartAssistCmd, Signal::u8StgHillStartAssistStatus},
    {Signal::StgTsrCmd, Signal::u8StgTSRStatus},
    {Signal::StgTsrOverspeedChimeCmd, Signal::u8StgTSROverspeedChimeStatus},
    {Signal::StgTsrOverspeedWarningCmd, Signal::u8StgTSROverspeedWarningStatus},
    {Signal::StgIsaSetupCmd, Signal::u8StgISASetupStatus},
    {Signal::StgPerimeterAlarmGuardCmd, Signal::u8StgPerimeterAlarmGuardStatus},
    {Signal::StgPerimeterAlarmGuardReminderCmd, Signal::u8StgPerimeterAlarmGuardReminderStatus},
    {Signal::StgHandlingInDCmd, Signal::u8StgHandlingInDStatus},
    {Signal::StgHandlingInSCmd, Signal::u8StgHandlingInSStatus},
    {Signal::StgPerformanceInSCmd, Signal::u8StgPerformanceInSStatus},
    {Signal::StgDteSensitivityCmd, Signal::u8StgDteSensitivityStatus},
    {Signal::StgParkSlotChimeCmd, Signal::u8StgParkSlotChimeStatus},
    {Signal::StgInfoChimeCmd, Signal::u8StgInfoChimeStatus},
    {Signal::StgEasyEntryExitCmd, Signal::u8StgEasyEntryExitStatus},
    {Signal::StgAeisCmd, Signal::u8StgAEISStatus},
    {Signal::StgAhlCmd, Signal::u8StgAHLStatus},
    {Signal::StgAhlTrafficCmd, Signal::u8StgAHLTrafficStatus},
    {Signal::StgApproachDetectionCmd, Signal::u8StgApproachDetectionStatus},
    {Signal::StgAutoHighbeamCmd, Signal::u8StgAutoHighBeamStatus},
    {Signal::StgAutolampDelayCmd, Signal::u8StgAutolampDelayStatus},
    {Signal::StgDaytimeRunningLampsCmd, Signal::u8StgDaytimeRunningLampsStatus},
    {Signal::StgAutolockCmd, Signal::u8StgAutolockStatus},
    {Signal::StgAutounlockCmd, Signal::u8StgAutounlockStatus},
    {Signal::StgLockingFeedbackAudibleCmd, Signal::u8StgLockingFeedbackAudibleStatus},
    {Signal::StgLockingFeedbackVisualCmd, Signal::u8StgLockingFeedbackVisualStatus},
    {Signal::StgAutoRelockCmd, Signal::u8StgAutoRelockStatus},
    {Signal::StgMislockCmd, Signal::u8StgMislockStatus},
    {Signal::StgRemoteUnlockCmd, Signal::u8StgRemoteUnlockStatus},
    {Signal::StgTrimSwitchInhibitCmd, Signal::u8StgTrimSwitchInhibitStatus},
    {Signal::StgMirrorsAutofoldCmd, Signal::u8StgMirrorsAutofoldStatus},
    {Signal::StgParkLockControlPersonalCmd, Signal::u8StgParkLockControlPersonalStatus},
    {Signal::StgParkLockControlNonPersonalCmd, Signal::u8StgParkLockControlNonPersonalStatus},
    {Signal::StgPowerLiftgateCmd, Signal::u8StgPowerLiftgateStatus},
    {Signal::StgRsClimateControlCmd, Signal::u8StgRSClimateControlStatus},
    {Signal::StgRsSeatAndWheelCmd, Signal::u8StgRSSeatAndWheelStatus},
    {Signal::StgRsDurationCmd, Signal::u8StgRSDurationStatus},
    {Signal::StgRsSystemCmd, Signal::u8StgRSSystemStatus},
    {Signal::StgWindowsRemoteOpenCloseCmd, Signal::u8StgWindowsRemoteOpenCloseStatus},
    {Signal::StgWipersCourtesyCmd, Signal::u8StgWipersCourtesyStatus},
    {Signal::StgWipersRainCmd, Signal::u8StgWipersRainStatus},
    {Signal::StgFohContinueHeatCmd, Signal::u8StgFOHContinueHeatStatus},
    {Signal::StgFohProgrammingCmd, Signal::u8StgFOHProgrammingtatus},
    {Signal::StgFohOneTimeCmd, Signal::u8StgFOHOneTimeStatus},
    {Signal::StgFohOneTimeDayCmd, Signal::u8StgFOHOneTimeDayStatus},
    {Signal::StgFohTime1Cmd, Signal::u8StgFOHTime1Status},
    {Signal::StgFohTime1MondayCmd, Signal::u8StgFOHTime1MondayStatus},
    {Signal::StgFohTime1TuesdayCmd, Signal::u8StgFOHTime1TuesdayStatus},
    {Signal::StgFohTime1WednesdayCmd, Signal::u8StgFOHTime1WednesdayStatus},
    {Signal::StgFohTime1ThursdayCmd, Signal::u8StgFOHTime1ThursdayStatus},
    {Signal::StgFohTime1FridayCmd, Signal::u8StgFOHTime1FridayStatus},
    {Signal::StgFohTime1SaturdayCmd, Signal::u8StgFOHTime1SaturdayStatus},
    {Signal::StgFohTime1SundayCmd, Signal::u8StgFOHTime1SundayStatus},
    {Signal::StgFohTime2Cmd, Signal::u8StgFOHTime2Status},
    {Signal::StgFohTime2MondayCmd, Signal::u8StgFOHTime2MondayStatus},
    {Signal::StgFohTime2TuesdayCmd, Signal::u8StgFOHTime2TuesdayStatus},
    {Signal::StgFohTime2WednesdayCmd, Signal::u8StgFOHTime2WednesdayStatus},
    {Signal::StgFohTime2ThursdayCmd, Signal::u8StgFOHTime2ThursdayStatus},
    {Signal::StgFohTime2FridayCmd, Signal::u8StgFOHTime2FridayStatus},
    {Signal::StgFohTime2SaturdayCmd, Signal::u8StgFOHTime2SaturdayStatus},
    {Signal::StgFohTime2SundayCmd, Signal::u8StgFOHTime2SundayStatus},
    {Signal::StgNvixRescorCmd, Signal::u8StgNovixRescorStatus},
    {Signal::StgNvixGripFstCmd, Signal::u8StgNovixGripfastStatus},
    {Signal::StgNvixMaxSpeedCmd, Signal::u8StgNovixMaxSpeedStatus},
    {Signal::StgNvixSpeedWrnCmd, Signal::u8StgNovixSpeedWrnStatus},
    {Signal::StgNvixVolLimitCmd, Signal::u8StgNovixVolumeLimitStatus},
    {Signal::StgNvixDoNotDisturbCmd, Signal::u8StgNovixDoNotDisturbStatus},
    {Signal::StgTsrOverspeedWarningThreshold1Cmd, Signal::u8StgTSROverspeedWarningThreshold1Status},
    {Signal::StgTsrOverspeedWarningThreshold2Cmd, Signal::u8StgTSROverspeedWarningThreshold2Status},
    {Signal::StgIsaThresholdCmd, Signal::u8StgISAThresholdStatus},
};

// The command is a direction: 0 up, 1 down.
struct ClockField {
    Signal command;
    // Also the clock's memory: stepClock reads the current value back from here, so there is no
    // separate counter to keep in step.
    Signal status;
    // How far one command moves the field. It must not exceed range, because stepClock subtracts
    // it from range in unsigned arithmetic.
    u32 step;
    // The number at which the field wraps to 0, itself never reached: hours run from 0 to 23, and
    // minutes that start on a multiple of 5 run from 0 to 55.
    u32 range;
};

// Hour and minute are independent rows without a carry, so stepping the minutes from 55 to 0
// leaves the hour alone. Each step divides its range, which keeps a field on the same multiples
// after it wraps in either direction.
constexpr ClockField kClockFields[] = {
    {Signal::StgFohOneTimeHourCmd, Signal::u8StgFOHOneTimeHourStatus, 1, 24},
    {Signal::StgFohOneTimeMinuteCmd, Signal::u8StgFOHOneTimeMinuteStatus, 5, 60},
    {Signal::StgFohTime1HourCmd, Signal::u8StgFOHTime1HourStatus, 1, 24},
    {Signal::StgFohTime1MinuteCmd, Signal::u8StgFOHTime1MinuteStatus, 5, 60},
    {Signal::StgFohTime2HourCmd, Signal::u8StgFOHTime2HourStatus, 1, 24},
    {Signal::StgFohTime2MinuteCmd, Signal::u8StgFOHTime2MinuteStatus, 5, 60},
};

// The values of StgNovixCreateCmd. The number is converted without a check, so createKey has to
// cope with values that are not listed here.
enum class CreateCommand : u32 { End = 0, Begin = 1, Create = 2, AwaitKey = 3 };
// Reported in u8StgPESlotStateIn once the key counts as placed; End sets the same signal back to
// 0.
constexpr u32 kAdminKeyInSlot = 1;
// Reported when a calibration has run its time; a cancelled one reports 0 instead.
constexpr u32 kCalibrationDone = 2;
constexpr u32 kNeutralTowMessage = 1;
constexpr u32 kFreshOil = 100;

// Plays the part of the driver putting the key in the slot, counted from AwaitKey.
constexpr Duration kTimeToPlaceKey = 2s;
constexpr Duration kCalibrationTime = 1s;
constexpr Duration kTowMessageTime = 5s; // the driver cannot dismiss it

// Registers an action for the frame that carries the command signal and hands it the decoded
// value. The wrapper owns its copy of the signal and the action, because it runs long after this
// call has returned. The vehicle matches on the frame and not on the signal, so commands that
// shared a frame would each have their action run whenever it arrives.
void onCommand(Vehicle& vehicle, Signal command, std::function<void(u32)> action) {
    vehicle.answer(sbus::frameOf(command), [command, act = std::move(action)](const Frame& frame) {
        act(frame.value(command));
    });
}

void stepClock(Vehicle& vehicle, const ClockField& field, bool down) {
    // Going down is written as going up by range - step, since an unsigned value cannot pass below
    // 0. For minutes that is 60 - 5 = 55: from 30 the result is 85 % 60 = 25, and from 0 it is 55
    // % 60 = 55.
    const u32 step = down ? field.range - field.step : field.step;
    // Going up wraps through the same remainder: hour 23 plus 1 is 24 % 24 = 0. The posted value
    // is what the next command starts from.
    vehicle.post(field.status, (vehicle.value(field.status) + step) % field.range);
}

// The last admin key always stays one.
void createKey(Vehicle& vehicle, CreateCommand command) {
    const u32 adminKeys = vehicle.value(Signal::u8InfoNumberOfAdminKeys);
    // Begin, an unlisted value, and Create with a single admin key left match none of the
    // branches, so nothing is posted for them.
    if (command == CreateCommand::AwaitKey) {
        // An answer must not wait, so the pause is left to the vehicle's timer and this call
        // returns at once.
        vehicle.after(kTimeToPlaceKey,
                      [&vehicle] { vehicle.post(Signal::u8StgPESlotStateIn, kAdminKeyInSlot); });
    } else if (command == CreateCommand::Create && adminKeys > 1) {
        // Turns one admin key into a novix key. Both counts go into the same post and their sum
        // stays the same: 3 and 1 become 2 and 2.
        vehicle.post(
            {{Signal::u8InfoNumberOfAdminKeys, adminKeys - 1},
             {Signal::u8InfoNumberOfNovixs, vehicle.value(Signal::u8InfoNumberOfNovixs) + 1}});
    } else if (command == CreateCommand::End) {
        // Ends the procedure by emptying the slot; the key counts stay as they are.
        vehicle.post(Signal::u8StgPESlotStateIn, 0);
    }
}

void clearKeys(Vehicle& vehicle) {
    // Novix keys become admin keys again and none is lost: 2 and 2 become 4 and 0. The sum has to
    // be taken before the post, which overwrites both counts.
    const u32 keys = vehicle.value(Signal::u8InfoNumberOfAdminKeys) +
                     vehicle.value(Signal::u8InfoNumberOfNovixs);
    vehicle.post({{Signal::u8InfoNumberOfAdminKeys, keys},
                  {Signal::u8InfoNumberOfNovixs, 0},
                  {Signal::u32InfoNovixMiles, 0}});
}

// Handles both meanings of the reset command: a nonzero value starts a calibration that is
// reported done after kCalibrationTime, and 0 puts the status back at once.
void calibrateTyres(Vehicle& vehicle, bool begin) {
    if (begin) {
        vehicle.after(kCalibrationTime, [&vehicle] {
            // Unless the page has given up meanwhile.
            const std::vector<u32> commands = vehicle.received(Signal::StgTpmsResetCmd);
            // The vehicle records a command before answering it, so the last entry is the page's
            // latest word. If 1 is followed by 0 within the second, the list ends in 0 and no
            // completion is reported. An empty list counts as not cancelled, and testing for it
            // first keeps back() from being called on an empty vector.
            if (commands.empty() || commands.back() != 0) {
                vehicle.post(Signal::u8StgTpmsResetStatus, kCalibrationDone);
            }
        });
    } else {
        vehicle.post(Signal::u8StgTpmsResetStatus, 0);
    }
}

void engageNeutralTow(Vehicle& vehicle) {
    // Works only at a standstill. With any other speed the command is ignored, and neither the
    // statuses nor the message change.
    if (vehicle.value(Signal::u16SpeedGauge) == 0) {
        // Enabled and disabled are two separate signals that must stay opposite, so they are set
        // together.
        vehicle.post({{Signal::u8StgNeutralTowEnabledStatus, 1},
                      {Signal::u8StgNeutralTowDisabledStatus, 0},
                      {Signal::u8ShiftbyWireNeutralTowWrn, kNeutralTowMessage}});
        // Only the message ends after this time; the two statuses keep their new values.
        vehicle.after(kTowMessageTime,
                      [&vehicle] { vehicle.post(Signal::u8ShiftbyWireNeutralTowWrn, 0); });
    }
}

// The warnings are cleared together with the percentage, so that none remains beside a full
// reading.
void resetOilLife(Vehicle& vehicle) {
    vehicle.post({{Signal::u8StgOilLifePercent, kFreshOil},
                  {Signal::u8StgOilLifePercentStatus, 0},
                  {Signal::u8OilChangeRequiredWrn, 0},
                  {Signal::u8OilChangeSoonWrn, 0}});
}

} // namespace

// Sends nothing itself; it registers what is to happen when a command arrives. The answers refer
// to the vehicle, so they are valid only as long as it exists and stays at its address.
void addSettingsResponses(Vehicle& vehicle) {
    // The loop variable is a reference, so capturing it by reference binds to the row in the table
    // and not to something that ends with the iteration.
    for (const Setting& setting : kSettings) {
        onCommand(vehicle, setting.command,
                  [&vehicle, &setting](u32 value) { vehicle.post(setting.status, value); });
    }
    for (const ClockField& field : kClockFields) {
        // Any nonzero direction counts as down.
        onCommand(vehicle, field.command,
                  [&vehicle, &field](u32 down) { stepClock(vehicle, field, down != 0); });
    }
    // The enum has u32 as its underlying type, so every value can be converted, listed or not.
    onCommand(vehicle, Signal::StgNovixCreateCmd,
              [&vehicle](u32 value) { createKey(vehicle, CreateCommand{value}); });
    onCommand(vehicle, Signal::StgNovixClearCmd, [&vehicle](u32 value) {
        // A 0 leaves the keys alone.
        if (value != 0) {
            clearKeys(vehicle);
        }
    });
    onCommand(vehicle, Signal::StgTpmsResetCmd,
              [&vehicle](u32 value) { calibrateTyres(vehicle, value != 0); });
    // Here and for the oil life, the arrival of the frame is the request, whatever value it
    // carries.
    onCommand(vehicle, Signal::StgNeutralTowCmd, [&vehicle](u32) { engageNeutralTow(vehicle); });
    onCommand(vehicle, Signal::StgResetOilLifeCmd, [&vehicle](u32) { resetOilLife(vehicle); });
}

} // namespace sim
