// The driver-assist menu, the second root of the tree.
#include "hmi_logic/settings/tree/info_objects.h"
#include "hmi_logic/settings/tree/menu_tree.h"
#include "hmi_logic/settings/tree/value_records.h"

namespace settings {

// clang-format off
constexpr tStgMenu stStgMenuAdaptiveSteeringInD{Text::StgSteeringInD, {
    choice(Text::StgNormal, stAdaptiveSteeringInD, 1, present<u8StgAdaptiveSteeringMenuConfig>),
    choice(Text::StgSport,  stAdaptiveSteeringInD, 0, present<u8StgAdaptiveSteeringMenuConfig>),
}};

// Has the same values as the menu for D, 1 for normal and 0 for sport, but its own record, so the
// two settings are independent.
constexpr tStgMenu stStgMenuAdaptiveSteeringInS{Text::StgSteeringInS, {
    choice(Text::StgNormal, stAdaptiveSteeringInS, 1, present<u8StgAdaptiveSteeringMenuConfig>),
    choice(Text::StgSport,  stAdaptiveSteeringInS, 0, present<u8StgAdaptiveSteeringMenuConfig>),
}};

// One configuration byte governs this menu, both submenus and their choices, so they appear or
// vanish together.
constexpr tStgMenu stStgMenuAdaptiveSteering{Text::StgSteering, {
    submenu(Text::StgSteeringInD, stStgMenuAdaptiveSteeringInD, present<u8StgAdaptiveSteeringMenuConfig>),
    submenu(Text::StgSteeringInS, stStgMenuAdaptiveSteeringInS, present<u8StgAdaptiveSteeringMenuConfig>),
}};

// Adaptive is value 0 and normal is 1, the reverse of the steering menus, where normal also is 1
// but comes first.
constexpr tStgMenu stStgMenuAcc{Text::StgCruiseControl, {
    choice(Text::StgAdaptive, stAcc, 0, present<u8StgACCConfig>),
    choice(Text::StgNormal,   stAcc, 1, present<u8StgACCConfig>),
}};

// stg_IsDriverAlertMenuAvailable accepts either of these two bytes at 0, so the menu opens with at
// least one row. With the bytes at 1 and 0, only the alertness page is left.
constinit const tStgMenu stStgMenuDriverAlert{Text::StgDriverAlert, {
    onOff(Text::StgOn,       stDAS, kOnIs1,         present<u8StgDriverAlertSubmenuConfig>),
    page(Text::StgAlertness, stStgDriverMonitoring, present<u8StgDriverAlertIODSubmenuConfig>),
}};

// The alert-only choice has a stricter condition than its neighbours: while the key status is 1 it
// drops out, and values 0 and 2 remain. The values are therefore fixed per row and can't be taken
// from the position in the list.
constexpr tStgMenu stStgMenuLaneAssistMode{Text::StgLaneMode, {
    choice(Text::StgLaneAlertAndAid, stLaneAssistMode, 0, present<u8StgLAModeConfig>),
    choice(Text::StgLaneAlert,       stLaneAssistMode, 1, stg_IsLaneAssistAlertModeAvailable),
    choice(Text::StgLaneAid,         stLaneAssistMode, 2, present<u8StgLAModeConfig>),
}};

// The values run downwards, from 0 for high to 2 for low.
constexpr tStgMenu stStgMenuLaneAssistIntensity{Text::StgIntensity, {
    choice(Text::StgHigh,   stLaneAssistIntensity, 0, present<u8StgLAIntensityConfig>),
    choice(Text::StgNormal, stLaneAssistIntensity, 1, present<u8StgLAIntensityConfig>),
    choice(Text::StgLow,    stLaneAssistIntensity, 2, present<u8StgLAIntensityConfig>),
}};

// The row that opens this menu needs just one of the two features, so each submenu still tests its
// own byte.
constexpr tStgMenu stStgMenuLaneAssist{Text::StgLaneKeeping, {
    submenu(Text::StgLaneMode,  stStgMenuLaneAssistMode,      present<u8StgLAModeConfig>),
    submenu(Text::StgIntensity, stStgMenuLaneAssistIntensity, present<u8StgLAIntensityConfig>),
}};

// Uses the same scale as the lane-keeping intensity, 0 for high to 2 for low, on a record of its
// own.
constexpr tStgMenu stStgMenuFcwSensitivity{Text::StgSensitivity, {
    choice(Text::StgHigh,   stFcwSensitivity, 0, present<u8StgFCWSensitivityConfig>),
    choice(Text::StgNormal, stFcwSensitivity, 1, present<u8StgFCWSensitivityConfig>),
    choice(Text::StgLow,    stFcwSensitivity, 2, present<u8StgFCWSensitivityConfig>),
}};

// Any one of the three bytes at 0 is enough to offer this menu. A vehicle with only the distance
// alert, for example, gets a menu of one row.
constexpr tStgMenu stStgMenuPreCollision{Text::StgPreCollision, {
    submenu(Text::StgSensitivity, stStgMenuFcwSensitivity,    present<u8StgFCWSensitivityConfig>),
    onOff(Text::StgDistanceAlert, stFcwDistanceAlert, kOnIs1, present<u8StgFCWDistanceAlertConfig>),
    onOff(Text::StgActiveBraking, stFcwActiveBraking, kOnIs1, present<u8StgFCWActiveBrakingConfig>),
}};

// Both pages can also be opened straight from the driver-assist root, under other configuration
// bytes. The page objects are shared, so a change to one of them reaches both ways in.
constinit const tStgMenu stStgTPMSSubmenu{Text::StgTyreMonitor, {
    page(Text::StgTyrePressure, stTpmsInfo,       present<u8StgTPMSSubmenuOnDemandConfig>),
    page(Text::StgCalibrate,    stTpmsCalOverlay, present<u8StgTPMSSubmenuResetConfig>),
}};

// Mixes two choices on one record with a page. The tolerance page depends on its own byte alone,
// so it is listed whichever of the two modes is selected.
constexpr tStgMenu stStgMenuIsa{Text::StgSpeedLimiter, {
    choice(Text::StgIntelligent, stIsaSetup, 1,     present<u8StgISASetupConfig>),
    choice(Text::StgManual,      stIsaSetup, 0,     present<u8StgISASetupConfig>),
    page(Text::StgTolerance,     stStgIsaThreshold, present<u8StgISAThresholdConfig>),
}};

// Both pairs of threshold rows open the same two pages; only the texts differ. The threshold unit
// picks the pair: 1 gives the mph rows, anything else the km/h rows. All rows need an adjustable
// warning, so they vanish when it is switched off or locked. The chime counts the other way round
// from the warning: 0 is on.
constexpr tStgMenu stStgMenuTsrWarning{Text::StgSpeedWarning, {
    page(Text::StgUpTo65Kmh,  stStgTsrThreshold1, stg_IsTsrThresholdAvailable),
    page(Text::StgAbove65Kmh, stStgTsrThreshold2, stg_IsTsrThresholdAvailable),
    page(Text::StgUpTo40Mph,  stStgTsrThreshold1, stg_IsTsrThresholdAltUnitAvailable),
    page(Text::StgAbove40Mph, stStgTsrThreshold2, stg_IsTsrThresholdAltUnitAvailable),
    onOff(Text::StgChime,     stTsrChime, kOnIs0, stg_IsTsrOverspeedChimeAvailable),
}};

// The two speed-warning rows share text and record but swap with the status. Unlocked at status 0
// the plain row shows; once the vehicle reports 1, the row with the submenu takes its place. A
// lock brings the plain row back, even at status 1.
constinit const tStgMenu stStgMenuTrafficSigns{Text::StgTrafficSigns, {
    page(Text::StgCurrentSigns,  stStgTSRIOD,          stg_IsTsrIodAvailable),
    onOff(Text::StgOn,           stTsr, kOnIs1,        stg_IsTsrOnAvailable),
    onOff(Text::StgAlwaysShown,  stTsr, kOnIs1,        stg_IsTsrAlwaysShownAvailable),
    onOff(Text::StgSpeedWarning, stTsrWarning, kOnIs1, stg_IsTsrOverspeedWarningAvailable),
    onOff(Text::StgSpeedWarning, stTsrWarning, kOnIs1, stg_IsTsrOverspeedWarningMenuAvailable, stStgMenuTsrWarning),
}};

// Rows with the same text are alternatives for different configurations: driver alert is either a
// plain switch or a submenu, and the tyre monitor can be a page, a calibration or a submenu. The
// two drive pages test with isSet, since their bytes are non-zero when the row is wanted; present
// would invert them. Hill start is on at 0, unlike the other switches in this list.
constinit const tStgMenu stStgMenuDriverAssist{Text::MenuDriverAssist, {
    onOff(Text::StgTractionControl, stGripfast, kOnIs1,        present<u8StgGripFstConfig>),
    page(Text::StgFourWheelDrive,   stStgVantorAWD,            isSet<u8StgVantor4WDConfig>),
    onOff(Text::StgCityBraking,     stCitySafety, kOnIs1,      present<u8StgCitySafetyConfig>),
    submenu(Text::StgSteering,      stStgMenuAdaptiveSteering, present<u8StgAdaptiveSteeringMenuConfig>),
    onOff(Text::StgBlindSpot,       stBsm, kOnIs1,             present<u8StgBSMConfig>),
    onOff(Text::StgCrossTraffic,    stCta, kOnIs1,             present<u8StgCTAConfig>),
    submenu(Text::StgCruiseControl, stStgMenuAcc,              present<u8StgACCConfig>),
    onOff(Text::StgDriverAlert,     stDAS, kOnIs1,             present<u8StgDriverAlertStandaloneConfig>),
    submenu(Text::StgDriverAlert,   stStgMenuDriverAlert,      stg_IsDriverAlertMenuAvailable),
    onOff(Text::StgHillStart,       stHillStartAssist, kOnIs0, present<u8StgHillStartAssistConfig>),
    page(Text::StgAllWheelDrive,    stStgVantorAWD,            isSet<u8StgVantorAWDConfig>),
    submenu(Text::StgLaneKeeping,   stStgMenuLaneAssist,       stg_IsLaneAssistMenuAvailable),
    submenu(Text::StgPreCollision,  stStgMenuPreCollision,     stg_IsPreCollisionMenuAvailable),
    onOff(Text::StgFrontParkAid,    stFrontParkAid, kOnIs1,    present<u8StgFPAConfig>),
    onOff(Text::StgRearParkAid,     stRearParkAid, kOnIs1,     present<u8StgRPAConfig>),
    page(Text::StgTyrePressure,     stTpmsInfo,                present<u8StgTPMSTirePressureStandaloneOnDemandConfig>),
    page(Text::StgTyreMonitor,      stTpmsInfo,                present<u8StgTPMSTireMonitorStandaloneOnDemandConfig>),
    page(Text::StgTyreMonitor,      stTpmsCalOverlay,          present<u8StgTPMSStandaloneResetConfig>),
    submenu(Text::StgTyreMonitor,   stStgTPMSSubmenu,          stg_IsTpmsSubmenuAvailable),
    submenu(Text::StgSpeedLimiter,  stStgMenuIsa,              stg_IsIsaMenuAvailable),
    submenu(Text::StgTrafficSigns,  stStgMenuTrafficSigns,     present<u8StgTrafficSignRecogConfig>),
    onOff(Text::StgTrailerSway,     stTrailerSway, kOnIs1,     present<u8StgTrailerSwayConfig>),
}};
// clang-format on

} // namespace settings
