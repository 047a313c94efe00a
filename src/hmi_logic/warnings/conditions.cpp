#include "hmi_logic/warnings/conditions.h"

#include "hmi_logic/core/timers.h"
#include "hmi_logic/settings/settings_services.h"
#include "hmi_logic/warnings/warning_display_chart.h"
#include "hmi_logic/warnings/warning_state.h"
#include "hmi_logic/warnings/warning_table.h"

using namespace warnings;

namespace {

constexpr u8 kCountdownSeconds = 30;
constexpr u32 kCountdownStepMs = 1000;

// It stays set at 0, until both of the countdown's warnings have gone.
bool u8WrnAeisCountdownRunning = false;

void followIdleShutdownWarnings() {
    const bool wanted =
        wrn_IsRequested(kIdleShutdownWarning) || wrn_IsRequested(kIdleShutdownOverrideWarning);
    if (wanted == u8WrnAeisCountdownRunning) {
        return;
    }
    u8WrnAeisCountdownRunning = wanted;
    u8WrnAeisCountdown = wanted ? kCountdownSeconds : 0;
    if (wanted) {
        HmiTimeoutStart(HmiTimeoutId::IdleShutdownCountdown, kCountdownStepMs);
    } else {
        HmiTimeoutStop(HmiTimeoutId::IdleShutdownCountdown);
    }
}

// The condition that was last acted on, for each warning.
std::array<bool, kWarningCount + 1> lastCondition;

void wrn_EvaluateCondition(const WarningDefinition& warning, IgnitionMask ignition) {
    const WrnId id = warning.id;
    const bool evaluated = (warning.ignition & ignition) != 0;
    bool condition = evaluated && warning.input.isSet(warning.bit);
    if (id == kTrafficSignWarning) {
        // A remark on a menu, which waits for all else.
        if (wrn_AnyPendingUnacked()) {
            return;
        }
        condition = condition && stg_IsTsrMenuOpenInSettings();
    }
    if (condition == lastCondition[id]) {
        return;
    }
    // A timed warning outlasts its condition until it has been seen, but not the ignition position.
    if (!condition && evaluated && warning.type() == Type::Timed && !wrn_IsAcknowledged(id)) {
        return;
    }
    lastCondition[id] = condition;
    wrn_SetRequest(id, condition);
    if (id == kIdleShutdownWarning || id == kIdleShutdownOverrideWarning) {
        followIdleShutdownWarnings();
    }
}

} // namespace

void wrn_EvaluateAllConditions() {
    const IgnitionMask ignition = hmi_warnings_velk_model_get_ign_mask();
    for (WrnId id = 1; id <= kWarningCount; ++id) {
        wrn_EvaluateCondition(tWrnProperties[id], ignition);
    }
}

void wrn_TickAeisCountdown() {
    if (u8WrnAeisCountdown == 0) {
        return;
    }
    --u8WrnAeisCountdown;
    if (u8WrnAeisCountdown != 0) {
        HmiTimeoutStart(HmiTimeoutId::IdleShutdownCountdown, kCountdownStepMs);
    }
}
