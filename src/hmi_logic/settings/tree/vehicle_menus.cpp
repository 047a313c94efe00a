// The vehicle branch of the settings menu.
#include "hmi_logic/settings/tree/info_objects.h"
#include "hmi_logic/settings/tree/menu_tree.h"
#include "hmi_logic/settings/tree/value_records.h"

namespace settings {

// clang-format off
constexpr tStgMenu stStgMenuPerimeterAlarm{Text::StgAlarm, {
    choice(Text::StgFullGuard,    stAlarmGuard, 0,         present<u8StgPerimeterAlarmGuardConfig>),
    choice(Text::StgReducedGuard, stAlarmGuard, 1,         present<u8StgPerimeterAlarmGuardConfig>),
    onOff(Text::StgAskOnExit,     stAlarmReminder, kOnIs0, present<u8StgPerimeterAlarmGuardConfig>),
}};

constexpr tStgMenu stStgMenuHandlingInD{Text::StgHandlingInD, {
    choice(Text::StgComfort, stHandlingInD, 2, present<u8StgHandlingInDConfig>),
    choice(Text::StgNormal,  stHandlingInD, 1, present<u8StgHandlingInDConfig>),
    choice(Text::StgSport,   stHandlingInD, 0, present<u8StgHandlingInDConfig>),
}};

constexpr tStgMenu stStgMenuHandlingInS{Text::StgHandlingInS, {
    choice(Text::StgNormal, stHandlingInS, 1, present<u8StgHandlingInSConfig>),
    choice(Text::StgSport,  stHandlingInS, 0, present<u8StgHandlingInSConfig>),
}};

constexpr tStgMenu stStgMenuPerformanceInS{Text::StgPerformanceInS, {
    choice(Text::StgNormal, stPerformanceInS, 1, present<u8StgPerformanceInSConfig>),
    choice(Text::StgSport,  stPerformanceInS, 0, present<u8StgPerformanceInSConfig>),
}};

constexpr tStgMenu stStgMenuDriveModes{Text::StgDriveModes, {
    submenu(Text::StgHandlingInD,    stStgMenuHandlingInD,    present<u8StgHandlingInDConfig>),
    submenu(Text::StgHandlingInS,    stStgMenuHandlingInS,    present<u8StgHandlingInSConfig>),
    submenu(Text::StgPerformanceInS, stStgMenuPerformanceInS, present<u8StgPerformanceInSConfig>),
}};

constexpr tStgMenu stStgMenuSuspension{Text::StgSuspension, {
    choice(Text::StgSport,   stHandlingInD, 0, present<u8StgDriverSelectSuspensionConfig>),
    choice(Text::StgNormal,  stHandlingInD, 1, present<u8StgDriverSelectSuspensionConfig>),
    choice(Text::StgComfort, stHandlingInD, 2, present<u8StgDriverSelectSuspensionConfig>),
}};

constexpr tStgMenu stStgMenuDteSensitivity{Text::StgRangeEstimate, {
    choice(Text::StgNormal, stDteSensitivity, 0, present<u8StgDTESensitivityConfig>),
    choice(Text::StgTowing, stDteSensitivity, 1, present<u8StgDTESensitivityConfig>),
}};

constexpr tStgMenu stStgMenuChimes{Text::StgChimes, {
    onOff(Text::StgParkingSpaceChime, stParkSlotChime, kOnIs0, present<u8StgParkSlotChimeConfig>),
    onOff(Text::StgInformationChime,  stInfoChime, kOnIs0,     present<u8StgChimeMenuConfig>),
}};

constexpr tStgMenu stStgMenuAhlTraffic{Text::StgTrafficSide, {
    choice(Text::StgDrivingOnLeft,  stAhlTraffic, 1, present<u8StgAHLTrafficConfig>),
    choice(Text::StgDrivingOnRight, stAhlTraffic, 0, present<u8StgAHLTrafficConfig>),
}};

constexpr tStgMenu stStgMenuAdaptiveHeadlamps{Text::StgAdaptiveLights, {
    onOff(Text::StgOn,            stAhl, kOnIs0,       present<u8StgAHLSubMenuConfig>),
    submenu(Text::StgTrafficSide, stStgMenuAhlTraffic, present<u8StgAHLTrafficConfig>),
}};

constexpr tStgMenu stStgMenuAutolampDelay{Text::StgLightsOffDelay, {
    choice(Text::StgOff,        stAutolampDelay, 0, present<u8StgAutolampConfig>),
    choice(Text::Stg10Seconds,  stAutolampDelay, 1, present<u8StgAutolampConfig>),
    choice(Text::Stg20Seconds,  stAutolampDelay, 2, present<u8StgAutolampConfig>),
    choice(Text::Stg120Seconds, stAutolampDelay, 6, present<u8StgAutolampConfig>),
}};

constexpr tStgMenu stStgMenuLighting{Text::StgLighting, {
    submenu(Text::StgAdaptiveLights, stStgMenuAdaptiveHeadlamps,  present<u8StgAHLTrafficConfig>),
    onOff(Text::StgAutoHighBeam,     stAutoHighBeam, kOnIs1,      present<u8StgAutoHighBeamConfig>),
    submenu(Text::StgLightsOffDelay, stStgMenuAutolampDelay,      present<u8StgAutolampConfig>),
    onOff(Text::StgDaytimeLights,    stDaytimeLamps, kOnIs0,      present<u8StgDaytimeRunningLampsConfig>),
    onOff(Text::StgWelcomeLights,    stApproachDetection, kOnIs0, present<u8StgApproachDetectionConfig>),
}};

constexpr tStgMenu stStgMenuLockingFeedback{Text::StgLockFeedback, {
    onOff(Text::StgFeedbackSound,  stAudibleFeedback, kOnIs1, present<u8StgLockingFeedbackAudibleConfig>),
    onOff(Text::StgFeedbackLights, stVisualFeedback, kOnIs1,  present<u8StgLockingFeedbackVisualConfig>),
}};

constexpr tStgMenu stStgMenuRemoteUnlock{Text::StgRemoteUnlock, {
    choice(Text::StgAllDoors,        stRemoteUnlock, 0, present<u8StgOneTwoStageUnlockConfig>),
    choice(Text::StgDriverDoorFirst, stRemoteUnlock, 1, present<u8StgOneTwoStageUnlockConfig>),
}};

constexpr tStgMenu stStgMenuLocks{Text::StgLocks, {
    onOff(Text::StgAutoLock,       stAutolock, kOnIs1,       present<u8StgAutolockConfig>),
    onOff(Text::StgAutoUnlock,     stAutounlock, kOnIs1,     present<u8StgAutounlockConfig>),
    submenu(Text::StgLockFeedback, stStgMenuLockingFeedback, stg_IsLockingFeedbackMenuAvailable),
    onOff(Text::StgAutoRelock,     stAutoRelock, kOnIs1,     present<u8StgAutoRelockConfig>),
    onOff(Text::StgMislockAlert,   stMislock, kOnIs1,        present<u8StgMislockConfig>),
    submenu(Text::StgRemoteUnlock, stStgMenuRemoteUnlock,    present<u8StgOneTwoStageUnlockConfig>),
    onOff(Text::StgSwitchInhibit,  stSwitchInhibit, kOnIs1),
}};

constexpr tStgMenu stStgMenuMirrors{Text::StgMirrors, {
    onOff(Text::StgAutoFold, stMirrorsAutofold, kOnIs1, present<u8StgMirrorAutofoldConfig>),
}};

constexpr tStgMenu stStgMenuPowerDecklid{Text::StgPowerBoot, {
    choice(Text::StgSwitchEnabled,  stPowerLiftgate, 1, present<u8StgPowerDecklidConfig>),
    choice(Text::StgSwitchDisabled, stPowerLiftgate, 0, present<u8StgPowerDecklidConfig>),
}};

constexpr tStgMenu stStgMenuPowerLiftgate{Text::StgPowerTailgate, {
    choice(Text::StgSwitchEnabled,  stPowerLiftgate, 1, present<u8StgPowerLiftgateConfig>),
    choice(Text::StgSwitchDisabled, stPowerLiftgate, 0, present<u8StgPowerLiftgateConfig>),
}};

constexpr tStgMenu stStgMenuRsClimate{Text::StgClimate, {
    choice(Text::StgAutomatic,    stRsClimate, 0, present<u8StgRSClimateControlConfig>),
    choice(Text::StgLastSettings, stRsClimate, 1, present<u8StgRSClimateControlConfig>),
}};

constexpr tStgMenu stStgMenuRsSeatAndWheel{Text::StgSeatsAndWheel, {
    choice(Text::StgAutomatic, stRsSeatAndWheel, 0, present<u8StgRSSeatAndWheelConfig>),
    choice(Text::StgOff,       stRsSeatAndWheel, 1, present<u8StgRSSeatAndWheelConfig>),
}};

constexpr tStgMenu stStgMenuRsSeatAlone{Text::StgSeats, {
    choice(Text::StgAutomatic, stRsSeatAndWheel, 0, present<u8StgRSSeatAloneConfig>),
    choice(Text::StgOff,       stRsSeatAndWheel, 1, present<u8StgRSSeatAloneConfig>),
}};

constexpr tStgMenu stStgMenuRsDuration{Text::StgDuration, {
    choice(Text::Stg5Minutes,  stRsDuration, 0, present<u8StgRSDurationConfig>),
    choice(Text::Stg10Minutes, stRsDuration, 1, present<u8StgRSDurationConfig>),
    choice(Text::Stg15Minutes, stRsDuration, 2, present<u8StgRSDurationConfig>),
}};

constexpr tStgMenu stStgMenuRemoteStart{Text::StgRemoteStart, {
    submenu(Text::StgClimate,       stStgMenuRsClimate,      present<u8StgRSClimateControlConfig>),
    submenu(Text::StgSeatsAndWheel, stStgMenuRsSeatAndWheel, present<u8StgRSSeatAndWheelConfig>),
    submenu(Text::StgSeats,         stStgMenuRsSeatAlone,    present<u8StgRSSeatAloneConfig>),
    submenu(Text::StgDuration,      stStgMenuRsDuration,     present<u8StgRSDurationConfig>),
    onOff(Text::StgOn,              stRsSystem, kOnIs1,      present<u8StgRSSystemConfig>),
}};

constexpr tStgMenu stStgMenuWindows{Text::StgWindows, {
    onOff(Text::StgRemoteWindows, stRemoteWindows, kOnIs1, present<u8StgWindowsRemoteOpenCloseConfig>),
}};

constexpr tStgMenu stStgMenuWipers{Text::StgWipers, {
    onOff(Text::StgCourtesyWipe, stCourtesyWipe, kOnIs1, present<u8StgCourtesyWipeConfig>),
    onOff(Text::StgRainSensing,  stRainSensing, kOnIs1,  present<u8StgRainSensingWipersConfig>),
}};

constinit const tStgMenu stStgMenuVehicle{Text::StgVehicle, {
    submenu(Text::StgAlarm,         stStgMenuPerimeterAlarm,       present<u8StgPerimeterAlarmGuardConfig>),
    submenu(Text::StgDriveModes,    stStgMenuDriveModes,           stg_IsDriveModesMenuAvailable),
    submenu(Text::StgSuspension,    stStgMenuSuspension,           present<u8StgDriverSelectSuspensionConfig>),
    submenu(Text::StgRangeEstimate, stStgMenuDteSensitivity,       present<u8StgDTESensitivityConfig>),
    submenu(Text::StgChimes,        stStgMenuChimes,               stg_IsChimesMenuAvailable),
    onOff(Text::StgEasyEntry,       stEasyEntryExit, kOnIs1,       present<u8StgEasyEntryExitConfig>),
    onOff(Text::StgAutoEngineOff,   stAeis, kOnIs1,                present<u8StgAEISConfig>),
    submenu(Text::StgLighting,      stStgMenuLighting,             stg_IsLightingMenuAvailable),
    submenu(Text::StgLocks,         stStgMenuLocks),
    submenu(Text::StgMirrors,       stStgMenuMirrors),
    page(Text::StgNeutralTow,       stStgNeutralTow,               present<u8StgNeutralTowConfig>),
    page(Text::StgOilLife,          stStgOilLifeReset,             present<u8StgOilLifeConfig>),
    submenu(Text::StgHeater,        stStgMenuFoh,                  isSet<u8StgFOHConfig>),
    onOff(Text::StgParkLock,        stParkLockPersonal, kOnIs0,    present<u8StgParkLockControlPersonalConfig>),
    onOff(Text::StgParkLock,        stParkLockNonPersonal, kOnIs0, present<u8StgParkLockControlNonPersonalConfig>),
    submenu(Text::StgPowerBoot,     stStgMenuPowerDecklid,         present<u8StgPowerDecklidConfig>),
    submenu(Text::StgPowerTailgate, stStgMenuPowerLiftgate,        present<u8StgPowerLiftgateConfig>),
    submenu(Text::StgRemoteStart,   stStgMenuRemoteStart),
    page(Text::StgSeatBelts,        stSeatbeltInfo,                isSet<u8StgRBMSeatLayoutConfig>),
    submenu(Text::StgWindows,       stStgMenuWindows),
    submenu(Text::StgWipers,        stStgMenuWipers,               stg_IsWipersMenuAvailable),
}};
// clang-format on

} // namespace settings
