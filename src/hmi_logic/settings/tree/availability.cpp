/*
 * Works out from the signals which lane-assist and traffic-sign rows exist. Configuration bytes
 * count as present at 0 and are combined with live statuses, so a row can come or go between two
 * calls. The overspeed rows hang on isTsrWarningAdjustable, which in turn asks
 * stg_IsTsrWarningLocked.
 */
#include "hmi_logic/settings/tree/availability.h"

#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/driver_assist_signals.h"

namespace {

constexpr u8 kLimiterFollowsSigns = 2;
constexpr u8 kRestrictedKeyInUse = 1;

bool hasTsr() { return u8StgTrafficSignRecogConfig == 0; }

bool hasTsrWarning() { return hasTsr() && !isAmericanRegion(); }

bool offersWarningDetails() { return hasTsr() && settings::isTsrWarningAdjustable(); }

} // namespace

bool settings::isLimiterUsingSigns() { return u8DA_ASLD_RTTStatus == kLimiterFollowsSigns; }

// A warning status of 1 is not enough: with the limiter status at 2 the lock holds and this is
// false.
bool settings::isTsrWarningAdjustable() {
    return !stg_IsTsrWarningLocked() && u8StgTSROverspeedWarningStatus == 1;
}

bool stg_IsLaneAssistAlertModeAvailable() {
    return u8StgLAModeConfig == 0 && u8StgIKDTypeStatus != kRestrictedKeyInUse;
}

bool stg_IsTsrOnAvailable() { return hasTsr() && u8StgTSROnConfig == 0; }

bool stg_IsTsrAlwaysShownAvailable() { return hasTsr() && u8StgTSRAlwaysShownConfig == 0; }

bool stg_IsTsrIodAvailable() { return hasTsr() && u8StgTSRIODConfig == 0; }

bool stg_IsTsrWarningLocked() {
    return settings::isLimiterUsingSigns() || u8StgTSRWarningModifyStatus != 0;
}

bool stg_IsTsrOverspeedWarningMenuAvailable() {
    return hasTsrWarning() && settings::isTsrWarningAdjustable();
}

// Negates the same test as the variant with a submenu, so the two rows can't show together.
bool stg_IsTsrOverspeedWarningAvailable() {
    return hasTsrWarning() && !settings::isTsrWarningAdjustable();
}

bool stg_IsTsrThresholdAvailable() {
    return offersWarningDetails() && !settings::isTsrThresholdInMiles();
}

bool stg_IsTsrThresholdAltUnitAvailable() {
    return offersWarningDetails() && settings::isTsrThresholdInMiles();
}

bool stg_IsTsrOverspeedChimeAvailable() {
    return offersWarningDetails() && u8StgTSROverspeedChimeConfig == 0;
}
