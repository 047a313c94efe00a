/*
 * Moves the settings, the menu configuration and the information values from their frames into
 * globals. Signals without an action of their own sit in two tables that are stored in one go,
 * while the others get a separate store() whose result triggers exactly what depends on them. The
 * two settings handlers end with a StatusReceived event for every frame after the initial state,
 * which is how a change in the tables reaches the settings chart. The information handler raises
 * its events only for changes.
 */
#include "hmi_logic/core/frames/settings_frames.h"

#include "hmi_logic/core/cluster/read_outs.h"
#include "hmi_logic/core/font_variant.h"
#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/fuel/fuel_chart.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/driver_assist/driver_assist_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/settings/settings_services.h"

namespace {

// The settings and configuration flags that need no action of their own when they change.
constexpr SignalGlobal kSettings[] = {
    GLOBAL(u8StgGripfastStatus),
    GLOBAL(u8StgDteSensitivityStatus),
    GLOBAL(u8StgEasyEntryExitStatus),
    GLOBAL(u8StgAutolockStatus),
    GLOBAL(u8StgAutounlockStatus),
    GLOBAL(u8StgNovixVolumeLimitStatus),
    GLOBAL(u8StgNovixGripfastStatus),
    GLOBAL(u8StgNovixMaxSpeedStatus),
    GLOBAL(u8StgNovixSpeedWrnStatus),
    GLOBAL(u8StgNovixRescorStatus),
    GLOBAL(u8StgNovixDoNotDisturbStatus),
    GLOBAL(u8StgHandlingInDStatus),
    GLOBAL(u8StgAutoRelockStatus),
    GLOBAL(u8StgMislockStatus),
    GLOBAL(u8StgRemoteUnlockStatus),
    GLOBAL(u8StgRSClimateControlStatus),
    GLOBAL(u8StgRSSeatAndWheelStatus),
    GLOBAL(u8StgRSDurationStatus),
    GLOBAL(u8StgRSSystemStatus),
    GLOBAL(u8StgTrimSwitchInhibitStatus),
    GLOBAL(u8StgWindowsRemoteOpenCloseStatus),
    GLOBAL(u8StgWipersCourtesyStatus),
    GLOBAL(u8StgWipersRainStatus),
    GLOBAL(u8StgDisplayUnitTempStatus),
    GLOBAL(u8StgACCStatus),
    GLOBAL(u8StgAHLStatus),
    GLOBAL(u8StgAutoHighBeamStatus),
    GLOBAL(u8StgAutolampDelayStatus),
    GLOBAL(u8StgBSMStatus),
    GLOBAL(u8StgCTAStatus),
    GLOBAL(u8StgCitySafetyStatus),
    GLOBAL(u8StgFCWSensitivityStatus),
    GLOBAL(u8StgFCWFrontDistAlertStatus),
    GLOBAL(u8StgFCWActiveBrakingStatus),
    GLOBAL(u8StgLAModeStatus),
    GLOBAL(u8StgLAIntensityStatus),
    GLOBAL(u8StgLIAStatus),
    GLOBAL(u8StgMirrorsAutofoldStatus),
    GLOBAL(u8StgMirrorsRevTiltStatus),
    GLOBAL(u8StgOneTwoStageUnlockingStatus),
    GLOBAL(u8StgOilLifePercent),
    GLOBAL(u8StgFCWSensitivityModifyStatus),
    GLOBAL(u8StgFCWFrontDistAlertModifyStatus),
    GLOBAL(u8StgFCWActiveBrakingModifyStatus),
    GLOBAL(u8StgDisplayUnitDistanceStatus),
    GLOBAL(u8StgIKDTypeStatus),
    GLOBAL(u8StgNovixSpeedMarketStatus),
    GLOBAL(u8StgTpmsResetStatus),
    GLOBAL(u8StgNeutralTowModifyStatus),
    GLOBAL(u8StgNeutralTowDisabledStatus),
    GLOBAL(u8StgNeutralTowModeRqstStatus),
    GLOBAL(u8StgPESlotStateIn),
    GLOBAL(u8StgShiftbyWireWarnIn),
    GLOBAL(u8StgAEISStatus),
    GLOBAL(u8StgHandlingInSStatus),
    GLOBAL(u8StgPerformanceInSStatus),
    GLOBAL(u8StgCCDModifyStatus),
    GLOBAL(u8StgOilLifePercentStatus),
    GLOBAL(u8StgPowerLiftgateStatus),
    GLOBAL(u8StgHillStartAssistStatus),
    GLOBAL(u8StgTSROverspeedWarningStatus),
    GLOBAL(u8StgTSROverspeedWarningThreshold1Status),
    GLOBAL(u8StgTSROverspeedWarningThreshold2Status),
    GLOBAL(u8StgTSROverspeedWarningThresholdUnit),
    GLOBAL(u8StgPerimeterAlarmGuardReminderStatus),
    GLOBAL(u8StgAHLTrafficStatus),
    GLOBAL(u8StgParkLockControlPersonalStatus),
    GLOBAL(u8StgDaytimeRunningLampsStatus),
    GLOBAL(u8StgApproachDetectionStatus),
    GLOBAL(u8StgFOHContinueHeatStatus),
    GLOBAL(u8StgFOHProgrammingtatus),
    GLOBAL(u8StgFOHTimeFormatStatus),
    GLOBAL(u8StgFOHOneTimeStatus),
    GLOBAL(u8StgFOHOneTimeHourStatus),
    GLOBAL(u8StgFOHOneTimeMinuteStatus),
    GLOBAL(u8StgFOHOneTimeDayStatus),
    GLOBAL(u8StgFOHTime1Status),
    GLOBAL(u8StgFOHTime1HourStatus),
    GLOBAL(u8StgFOHTime1MinuteStatus),
    GLOBAL(u8StgFOHTime1MondayStatus),
    GLOBAL(u8StgFOHTime1TuesdayStatus),
    GLOBAL(u8StgFOHTime1WednesdayStatus),
    GLOBAL(u8StgFOHTime1ThursdayStatus),
    GLOBAL(u8StgFOHTime1FridayStatus),
    GLOBAL(u8StgFOHTime1SaturdayStatus),
    GLOBAL(u8StgFOHTime1SundayStatus),
    GLOBAL(u8StgFOHTime2Status),
    GLOBAL(u8StgFOHTime2HourStatus),
    GLOBAL(u8StgFOHTime2MinuteStatus),
    GLOBAL(u8StgFOHTime2MondayStatus),
    GLOBAL(u8StgFOHTime2TuesdayStatus),
    GLOBAL(u8StgFOHTime2WednesdayStatus),
    GLOBAL(u8StgFOHTime2ThursdayStatus),
    GLOBAL(u8StgFOHTime2FridayStatus),
    GLOBAL(u8StgFOHTime2SaturdayStatus),
    GLOBAL(u8StgFOHTime2SundayStatus),
    GLOBAL(u8StgTSRWarningModifyStatus),
    GLOBAL(u8StgTSROverspeedChimeStatus),
    GLOBAL(u8StgParkSlotChimeStatus),
    GLOBAL(u8StgInfoChimeStatus),
    GLOBAL(u8StgParkLockControlNonPersonalStatus),
    GLOBAL(u8StgDASStatus),
    GLOBAL(u8StgACCModifyStatus),
    GLOBAL(u8StgISASetupStatus),
    GLOBAL(u8StgISAThresholdStatus),
    GLOBAL(u8StgAdaptiveSteeringInDStatus),
    GLOBAL(u8StgAdaptiveSteeringInSStatus),
    GLOBAL(u8StgTrailerSwayStatus),
    GLOBAL(u8StgTPMSUnitsStatus),
    GLOBAL(u8StgLockingFeedbackAudibleStatus),
    GLOBAL(u8StgLockingFeedbackVisualStatus),
};

// Configuration flags that are stored together without looking at the result. The traffic sign and
// language bundle flags are kept out of this table because HmiRxSettingsConfig acts on a change of
// each. If one were listed here as well, the table's store would swallow the change, and the later
// store would find the value already equal.
constexpr SignalGlobal kConfiguration[] = {
    GLOBAL(u8StgACCConfig),
    GLOBAL(u8StgAHLStandAloneConfig),
    GLOBAL(u8StgGripFstConfig),
    GLOBAL(u8StgAutoHighBeamConfig),
    GLOBAL(u8StgAutolampConfig),
    GLOBAL(u8StgAutolockConfig),
    GLOBAL(u8StgAutounlockConfig),
    GLOBAL(u8StgBSMConfig),
    GLOBAL(u8StgCTAConfig),
    GLOBAL(u8StgCitySafetyConfig),
    GLOBAL(u8StgDriverSelectSuspensionConfig),
    GLOBAL(u8StgDASConfig),
    GLOBAL(u8StgEasyEntryExitConfig),
    GLOBAL(u8StgWindowsRemoteOpenCloseConfig),
    GLOBAL(u8StgLAModeConfig),
    GLOBAL(u8StgVantorAccessConfig),
    GLOBAL(u8StgAutoRelockConfig),
    GLOBAL(u8StgMirrorAutofoldConfig),
    GLOBAL(u8StgMirrorRevTiltConfig),
    GLOBAL(u8StgNovixSpeedLimiterConfig),
    GLOBAL(u8StgNovixSpeedWrnConfig),
    GLOBAL(u8StgNovixVolLimitConfig),
    GLOBAL(u8StgNovixTractionControlConfig),
    GLOBAL(u8StgNovixEmergencyAssistConfig),
    GLOBAL(u8StgNovixDoNotDisturbConfig),
    GLOBAL(u8StgNovixCreateConfig),
    GLOBAL(u8StgNovixClearConfig),
    GLOBAL(u8StgOneTwoStageUnlockConfig),
    GLOBAL(u8StgFPAConfig),
    GLOBAL(u8StgRPAConfig),
    GLOBAL(u8StgTrailerSwayConfig),
    GLOBAL(u8StgFCWSensitivityConfig),
    GLOBAL(u8StgFCWDistanceAlertConfig),
    GLOBAL(u8StgFCWActiveBrakingConfig),
    GLOBAL(u8StgLASensitivityConfig),
    GLOBAL(u8StgLAIntensityConfig),
    GLOBAL(u8StgNeutralTowConfig),
    GLOBAL(u8StgRSSystemConfig),
    GLOBAL(u8StgRSDurationConfig),
    GLOBAL(u8StgRSClimateControlConfig),
    GLOBAL(u8StgRSSeatAloneConfig),
    GLOBAL(u8StgRSSeatAndWheelConfig),
    GLOBAL(u8StgCourtesyWipeConfig),
    GLOBAL(u8StgRainSensingWipersConfig),
    GLOBAL(u8StgVOPSConfigPEPS),
    GLOBAL(u8StgAEISConfig),
    GLOBAL(u8StgPerimeterAlarmGuardConfig),
    GLOBAL(u8StgHandlingInDConfig),
    GLOBAL(u8StgHandlingInSConfig),
    GLOBAL(u8StgPerformanceInSConfig),
    GLOBAL(u8StgMislockConfig),
    GLOBAL(u8StgDTESensitivityConfig),
    GLOBAL(u8StgAHLSubMenuConfig),
    GLOBAL(u8StgPowerDecklidConfig),
    GLOBAL(u8StgPowerLiftgateConfig),
    GLOBAL(u8StgHillStartAssistConfig),
    GLOBAL(u8StgAHLTrafficConfig),
    GLOBAL(u8StgParkLockControlPersonalConfig),
    GLOBAL(u8StgNovixConfig),
    GLOBAL(u8StgAWDConfig),
    GLOBAL(u8StgDaytimeRunningLampsConfig),
    GLOBAL(u8StgApproachDetectionConfig),
    GLOBAL(u8StgVantorAWDConfig),
    GLOBAL(u8StgVantor4WDConfig),
    GLOBAL(u8StgTSRIODConfig),
    GLOBAL(u8StgTSROnConfig),
    GLOBAL(u8StgTSRAlwaysShownConfig),
    GLOBAL(u8StgTSROverspeedChimeConfig),
    GLOBAL(u8StgChimeMenuConfig),
    GLOBAL(u8StgParkLockControlNonPersonalConfig),
    GLOBAL(u8StgOilLifeConfig),
    GLOBAL(u8StgISASetupConfig),
    GLOBAL(u8StgISAThresholdConfig),
    GLOBAL(u8StgAdaptiveSteeringMenuConfig),
    GLOBAL(u8StgTPMSTireMonitorStandaloneOnDemandConfig),
    GLOBAL(u8StgTPMSSubmenuOnDemandConfig),
    GLOBAL(u8StgTPMSSubmenuResetConfig),
    GLOBAL(u8StgTPMSUnitsConfig),
    GLOBAL(u8StgTPMSBarUnitsConfig),
    GLOBAL(u8StgFOHConfig),
    GLOBAL(u8StgLockingFeedbackAudibleConfig),
    GLOBAL(u8StgLockingFeedbackVisualConfig),
    GLOBAL(u8StgRBMSeatLayoutConfig),
    GLOBAL(u8StgParkSlotChimeConfig),
    GLOBAL(u8StgTPMSStandaloneResetConfig),
    GLOBAL(u8StgTPMSTirePressureStandaloneOnDemandConfig),
    GLOBAL(u8StgDriverAlertStandaloneConfig),
    GLOBAL(u8StgDriverAlertSubmenuConfig),
    GLOBAL(u8StgDriverAlertIODSubmenuConfig),
};

} // namespace

// Works through the frame group by group, and each store() runs whether or not an earlier group
// changed. One frame can therefore set off several actions, for instance a new language and a new
// second scale, in the order written here.
void HmiRxSettings(sbus::FrameBytes frame) {
    // The result is dropped on purpose of the table: a change in it is announced only by the
    // StatusReceived event at the end. A setting that needs its own reaction has to leave the
    // table and get its own store(), since storing it twice would hide the change from the second
    // call.
    store(frame, kSettings);
    // Keeps the last slot state that was not zero. If the frames bring 2 and then 0,
    // u8StgPESlotStateIn ends at 0 while u8StgBackupSlot still holds 2. The table must be stored
    // first, because it delivers the state tested here. The copy is also made during the initial
    // state.
    if (u8StgPESlotStateIn != 0) {
        u8StgBackupSlot = u8StgPESlotStateIn;
    }
    // The popups that offer a choice show these three.
    if (store(frame, {GLOBAL(u8StgRearParkAidStatus), GLOBAL(u8StgFrontParkAidStatus),
                      GLOBAL(u8StgPerimeterAlarmGuardStatus)})) {
        // Raised once, after all three are stored, even if more than one of them changed.
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
    if (store(frame, GLOBAL(u8StgNeutralTowEnabledStatus))) {
        hmi_system_model_event(SystemEvent::NeutralTowChanged);
    }
    // The font engine and the language are both switched before the event goes out, so whatever
    // the system chart does in response already meets the new language. During the initial state
    // store() returns false and none of the three steps runs from here.
    if (store(frame, GLOBAL(u8StgLanguageStatus))) {
        HmiSelectFontEngine();
        stg_SetLanguage();
        hmi_system_model_event(SystemEvent::LanguageChanged);
    }
    if (store(frame, GLOBAL(u8StgSecondScaleStatus))) {
        stg_SetSecondScale();
    }
    // HmiRxSettingsConfig sends the same notice when the configuration flag for traffic signs
    // changes, so the driver assistance side hears of both the setting and its availability.
    if (store(frame, GLOBAL(u8StgTSRStatus))) {
        DasNotifyDataReceived();
    }
    // Both values go through one store() so that the display is updated once and never with only
    // one of the two renewed.
    if (store(frame, {GLOBAL(u8StgCCDGraphicStatus), GLOBAL(u8StgCCDTextStatus)})) {
        UpdateCcdDisplay();
    }
    // Not tied to a change, because the result of the table's store was not kept. The settings
    // chart has to cope with frames that bring nothing new.
    if (initialStateComplete()) {
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
}

// Stores the flags first and derives the driver assistance menu from the outcome, so the order of
// the steps matters. The closing event comes last and finds both the flags and the derived value
// up to date.
void HmiRxSettingsConfig(sbus::FrameBytes frame) {
    store(frame, kConfiguration);
    if (store(frame, GLOBAL(u8StgTrafficSignRecogConfig))) {
        DasNotifyDataReceived();
    }
    // The store() stands on the left so that it always runs. It returns false during the initial
    // state even for a new bundle, and the second operand makes up for that: the font engine is
    // then selected with every configuration frame. Afterwards a repeated bundle selects nothing,
    // and only a different one does.
    if (store(frame, GLOBAL(u8StgLanguageBundleConfig)) || !initialStateComplete()) {
        HmiSelectFontEngine();
    }
    // Worked out anew with every frame, after the flags have been stored, and reduced to 0 or 1 so
    // that it can be compared like a signal.
    u8DriverAssistMenuConfig = stg_IsDriverAssistMenuAvailable() ? 1 : 0;
    // The last value is renewed even when no event results. If the menu goes from 0 to 1 during
    // the initial state, the last value becomes 1 in silence; a later 1 raises nothing, and a
    // later 0 raises one event.
    if (update(u8LastDriverAssistMenuConfig, u8DriverAssistMenuConfig)) {
        hmi_system_model_event(SystemEvent::DriverAssistMenuChanged);
    }
    if (initialStateComplete()) {
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
}

// Splits the values by who shows them, so that a change wakes only the chart or pages concerned. A
// frame that repeats the stored values raises nothing at all.
void HmiRxInformation(sbus::FrameBytes frame) {
    if (store(frame, {GLOBAL(u32InfoNovixMiles), GLOBAL(u8InfoNumberOfAdminKeys),
                      GLOBAL(u8InfoNumberOfNovixs), GLOBAL(u8InfoDriverMonStatus)})) {
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
    // The only value here that goes to the fuel pages and not to the settings chart.
    if (store(frame, GLOBAL(u8InfoAutoStartStop))) {
        RefreshFuelPages();
    }
    // The four wheel values and the mode share one store(), so a frame that changes all five still
    // raises a single event, after the last of them is stored.
    if (store(frame, {GLOBAL(u8InfoVantorAWDFLStatus), GLOBAL(u8InfoVantorAWDFRStatus),
                      GLOBAL(u8InfoVantorAWDRLStatus), GLOBAL(u8InfoVantorAWDRRStatus),
                      GLOBAL(u8GroundsenseMode)})) {
        hmi_settings_model_event(SettingsEvent::AwdChanged);
    }
}
