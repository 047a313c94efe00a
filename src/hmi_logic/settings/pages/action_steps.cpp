/*
 * Draws what the driver sees at each step of an action that a hold on Ok confirms. Each action has
 * a constant set of texts; showActionStep first settles the progress bar, then picks the set, and
 * at() picks the text for the step. Four actions share a page with lines and a picture, while oil
 * life has a page of its own because it also shows a percentage. No step is stored here, so the
 * caller must pass each one as it is reached.
 */
#include "hmi_logic/settings/pages/action_steps.h"

#include "display/hmi_view/screens/settings_view.h"
#include "display/hmi_view/screens/shared_lines_view.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/settings/page_transition.h"

namespace settings {
namespace {

// Handed to the view as the running time of the bar. It has to equal the hold that the pages wait
// for, or the bar would fill too early or too late.
constexpr u32 kHoldMs = 2000;

enum class OilLifeStatus : u8 { Known = 0, NotMeasured = 2 };

struct ActionTexts {
    Text headline;
    SharedLinesKind picture = SharedLinesKind::Plain;
    Text question;
    Text cancelled;
    Text waiting = Text::Blank;
    Text done = Text::Blank;
    Text failed = Text::Blank;

    // A step that an action leaves unset gives Text::Blank, as Waiting does for kClearKeys.
    // Holding would fall through to the question, but showActionStep returns before it gets here.
    Text at(ActionStep step) const {
        switch (step) {
        case ActionStep::Cancelled: return cancelled;
        case ActionStep::Waiting: return waiting;
        case ActionStep::Done: return done;
        case ActionStep::Failed: return failed;
        default: return question;
        }
    }
};

constexpr ActionTexts kCreateKey{.headline = Text::StgCreateKey,
                                 .picture = SharedLinesKind::RestrictedKey,
                                 .question = Text::StgCreateKeyQuestion,
                                 .cancelled = Text::StgCancelledRetry,
                                 .waiting = Text::StgCreateKeyWaiting,
                                 .done = Text::StgCreateKeyDone,
                                 .failed = Text::StgCreateKeyFailed};

constexpr ActionTexts kClearKeys{.headline = Text::StgClearKeys,
                                 .picture = SharedLinesKind::RestrictedKey,
                                 .question = Text::StgClearKeysQuestion,
                                 .cancelled = Text::StgCancelledRetry,
                                 .done = Text::StgClearKeysDone};

constexpr ActionTexts kNeutralTow{.headline = Text::StgNeutralTow,
                                  .question = Text::StgNeutralTowQuestion,
                                  .cancelled = Text::StgCancelled,
                                  .waiting = Text::StgNeutralTowWaiting,
                                  .failed = Text::StgNeutralTowFailed};

constexpr ActionTexts kTyreCalibration{.headline = Text::StgTyreMonitor,
                                       .picture = SharedLinesKind::TyreCalibration,
                                       .question = Text::StgCalibrationQuestion,
                                       .cancelled = Text::StgCancelled,
                                       .done = Text::StgCalibrationDone,
                                       .failed = Text::StgCalibrationFailed};

constexpr ActionTexts kOilLife{.headline = Text::StgOilLife,
                               .question = Text::HoldOkToReset,
                               .cancelled = Text::StgOilLifeCancelled,
                               .done = Text::StgOilLifeDone};

void showLines(const ActionTexts& texts, ActionStep step) {
    tLhs3LinePage record{.headline = HmiTextGet(texts.headline), .kind = texts.picture};
    HmiTextGetLines(texts.at(step), record.lines);
    HmiViewLhs3LinePageShow(record, takeTransition());
}

void stg_ShowOilLifePage(ActionStep step) {
    // The signal may carry codes that the enum does not name. Code 0 shows the number, code 2
    // drops both percentage lines, and another code such as 1 keeps the lines but shows "--".
    const OilLifeStatus status{u8StgOilLifePercentStatus};
    SettingsMessagePage record{.headline = HmiTextGet(kOilLife.headline)};
    if (status != OilLifeStatus::NotMeasured) {
        Line percent{L"--"};
        if (status == OilLifeStatus::Known) {
            formatText(percent, L"%lu", u8StgOilLifePercent);
        }
        record.lines[0] = HmiTextGet(Text::StgOilLifeRemaining);
        // The percentage goes in as text, not as a number, so that the dashes fit the same place
        // in the translated format.
        formatText(record.lines[1], HmiTextGet(Text::StgPercentage).data(), percent);
    }
    record.lines[2] = HmiTextGet(kOilLife.at(step));
    HmiViewSettingsMessageShow(record, takeTransition());
}

} // namespace

void showActionStep(enuStgItemKind action, ActionStep step) {
    // Returning here keeps the question on show while the bar runs, and leaves the pending
    // transition for the next page that is drawn.
    if (step == ActionStep::Holding) {
        HmiViewSettingsProgressStart(kHoldMs);
        return;
    }
    // Only the calibration comes back to its question with the bar still on show.
    if (step == ActionStep::Cancelled) {
        HmiViewSettingsProgressStop();
    } else if (step != ActionStep::Question || action == enuStgItemKind::TpmsCalibration) {
        HmiViewSettingsBottomHide();
    }
    switch (action) {
    case enuStgItemKind::NovixCreate: showLines(kCreateKey, step); break;
    case enuStgItemKind::NovixClear: showLines(kClearKeys, step); break;
    case enuStgItemKind::NeutralTow: showLines(kNeutralTow, step); break;
    case enuStgItemKind::TpmsCalibration: showLines(kTyreCalibration, step); break;
    // An action without a case above is drawn as oil life, so a new kind needs its own line here.
    default: stg_ShowOilLifePage(step); break;
    }
}

} // namespace settings
