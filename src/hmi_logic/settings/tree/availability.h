// The conditions of the menu's rows that take more than one configuration byte. Logic task only.
#pragma once

#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/settings/tree/menu_tables.h"

inline constexpr settings::Predicate stg_IsDriverAlertMenuAvailable =
    settings::present<u8StgDriverAlertSubmenuConfig, u8StgDriverAlertIODSubmenuConfig>;

inline constexpr settings::Predicate stg_IsLockingFeedbackMenuAvailable =
    settings::present<u8StgLockingFeedbackAudibleConfig, u8StgLockingFeedbackVisualConfig>;

inline constexpr settings::Predicate stg_IsPreCollisionMenuAvailable =
    settings::present<u8StgFCWSensitivityConfig, u8StgFCWDistanceAlertConfig,
                      u8StgFCWActiveBrakingConfig>;

inline constexpr settings::Predicate stg_IsDriveModesMenuAvailable =
    settings::present<u8StgHandlingInDConfig, u8StgHandlingInSConfig, u8StgPerformanceInSConfig>;

inline constexpr settings::Predicate stg_IsLaneAssistMenuAvailable =
    settings::present<u8StgLAModeConfig, u8StgLAIntensityConfig>;

inline constexpr settings::Predicate stg_IsWipersMenuAvailable =
    settings::present<u8StgCourtesyWipeConfig, u8StgRainSensingWipersConfig>;

inline constexpr settings::Predicate stg_IsLightingMenuAvailable =
    settings::present<u8StgAHLTrafficConfig, u8StgAutoHighBeamConfig, u8StgAutolampConfig,
                      u8StgApproachDetectionConfig, u8StgDaytimeRunningLampsConfig>;

inline constexpr settings::Predicate stg_IsIsaMenuAvailable =
    settings::present<u8StgISASetupConfig, u8StgISAThresholdConfig>;

inline constexpr settings::Predicate stg_IsChimesMenuAvailable =
    settings::present<u8StgChimeMenuConfig, u8StgParkSlotChimeConfig>;

inline constexpr settings::Predicate stg_IsTpmsSubmenuAvailable =
    settings::present<u8StgTPMSSubmenuOnDemandConfig, u8StgTPMSSubmenuResetConfig>;

bool stg_IsLaneAssistAlertModeAvailable();

bool stg_IsTsrOnAvailable();
bool stg_IsTsrAlwaysShownAvailable();
bool stg_IsTsrIodAvailable();
bool stg_IsTsrWarningLocked();

// The overspeed warning has one row of these two: the one with a submenu while it is adjustable.
bool stg_IsTsrOverspeedWarningMenuAvailable();
bool stg_IsTsrOverspeedWarningAvailable();

bool stg_IsTsrThresholdAvailable();
bool stg_IsTsrThresholdAltUnitAvailable();
bool stg_IsTsrOverspeedChimeAvailable();

namespace settings {

// The speed limiter then follows the traffic signs, and has their settings to itself.
bool isLimiterUsingSigns();

// Whether the overspeed warning is on and not locked.
bool isTsrWarningAdjustable();

inline bool isTsrThresholdInMiles() { return u8StgTSROverspeedWarningThresholdUnit == 1; }
inline bool isDistanceInMiles() { return u8StgDisplayUnitDistanceStatus == 0; }

} // namespace settings
