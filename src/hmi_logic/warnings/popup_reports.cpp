#include "hmi_logic/warnings/popup_reports.h"

#include <algorithm>

#include "display/hmi_view/screens/lhs_warning_view.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/warnings/warning_state.h"
#include "hmi_logic/warnings/warning_table.h"
#include "infrastructure/sbus/send.h"

using namespace warnings;

namespace {

using WrnChimeCode = u8;
using WrnDisplayedCode = u8;

// In the order of `Chime`.
constexpr WrnChimeCode kChimeCodes[] = {0, 1, 2, 3, 13, 14, 15, 16};

constexpr WrnDisplayedCode kNothingDisplayed = 0;

struct ReportedPopup {
    WrnId id;
    WrnDisplayedCode displayed;
    WrnChimeCode chime;
};

constexpr ReportedPopup kReportedPopups[] = {
    {.id = kDriverDoorWarning, .displayed = 1, .chime = 4},
    {.id = kPassengerDoorWarning, .displayed = 2, .chime = 5},
    {.id = kRearLeftDoorWarning, .displayed = 3, .chime = 6},
    {.id = kRearRightDoorWarning, .displayed = 4, .chime = 7},
    {.id = kAnyDoorWarning, .displayed = 5, .chime = 8},
    {.id = kTailgateWarning, .displayed = 6, .chime = 9},
    {.id = kTailgateGlassWarning, .displayed = 7, .chime = 10},
    {.id = kBootWarning, .displayed = 8, .chime = 11},
    {.id = kBonnetWarning, .displayed = 9, .chime = 12},
};

WrnId u16WrnLastReportedPopup = kNoWarning;

const ReportedPopup* reportOf(WrnId id) {
    const auto* report = std::ranges::find(kReportedPopups, id, &ReportedPopup::id);
    return report != std::end(kReportedPopups) ? report : nullptr;
}

void reportChange() {
    if (const ReportedPopup* report = reportOf(stWrnPopupID)) {
        if (wrn_IsCurrentNew()) {
            sbus::send(Signal::WarningPlayChimeCmd, report->chime);
        }
        sbus::send(Signal::WarningDisplayedCmd, report->displayed);
    } else if (reportOf(u16WrnLastReportedPopup) != nullptr) {
        sbus::send(Signal::WarningDisplayedCmd, kNothingDisplayed);
    }
    u16WrnLastReportedPopup = stWrnPopupID;
}

} // namespace

void wrn_SendChime() {
    const Chime chime = tWrnProperties[stWrnPopupID].chime;
    const bool canBeMuted = chime == Chime::Information || stWrnPopupID == kRestSuggestedWarning;
    if (chime != Chime::None && !(canBeMuted && u8StgInfoChimeStatus != 0)) {
        sbus::send(Signal::WarningPlayChimeCmd, kChimeCodes[static_cast<u8>(chime)]);
    }
}

void wrn_ReportPopup() {
    if (stWrnPopupID != u16WrnLastReportedPopup) {
        reportChange();
    }
    // The dimming popups have no bar: their time starts again with every turn of the dimmer.
    const WarningDefinition& warning = tWrnProperties[stWrnPopupID];
    if (wrn_IsCurrentTimed() && warning.popup.kind != PopupKind::Dimming) {
        HmiViewLhsWarningProgressStart(warning.durationMs());
    }
}

void wrn_ClearPopupReport() {
    sbus::send(Signal::WarningDisplayedCmd, kNothingDisplayed);
    u16WrnLastReportedPopup = kNoWarning;
    HmiViewLhsWarningHide();
}

void wrn_SendAckCommands() {
    switch (stWrnPopupID) {
    case kIdleShutdownWarning:
    case kIdleShutdownOverrideWarning: sbus::send(Signal::StgAeisCmd, 1); break;
    case kRearBeltUnbuckledWarning: sbus::send(Signal::W298ResetCmd, 0); break;
    case kTyrePressureWarning: sbus::send(Signal::W381ResetCmd, 0); break;
    case kTyreCheckWarning: sbus::send(Signal::W382ResetCmd, 0); break;
    default: break;
    }
}

void wrn_SendRpaSetByUserCmd() { sbus::send(Signal::WarningRpaSetByUserCmd, 1); }

void wrn_SendFohStopRunningCmd() { sbus::send(Signal::WrnFohStopRunningCmd, 1); }
