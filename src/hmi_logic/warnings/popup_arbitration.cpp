// Whose turn it is. New warnings come first, lowest id first, each with its chime and for two
// seconds. After them all that are pending and not acknowledged take turns of four seconds. A timed
// warning keeps its turn for its whole duration, unless a new one comes, and is then acknowledged.
#include "hmi_logic/warnings/display_regions.h"
#include "hmi_logic/warnings/popup_reports.h"
#include "hmi_logic/warnings/warning_state.h"

namespace warning_display {
namespace {

using enum WarningDisplayEvent;

bool currentNeedsShowing() { return wrn_IsCurrentPending() && !wrn_IsCurrentAcknowledged(); }

bool dismissesCurrent(WarningDisplayEvent event) {
    return (event == OkPressed && !wrn_IsCurrentPersistent()) ||
           (event == DurationElapsed && wrn_IsCurrentTimed());
}

bool prolongsCurrent(WarningDisplayEvent event) {
    return (event == OkPressed || event == OtherButtonPressed) && wrn_IsCurrentPersistent();
}

void showNextNew() {
    state.popups = Popups::New;
    restartTurn();
    wrn_SelectNextNewFirst();
    hmi_warnings_velk_model_start_popup_timer();
    wrn_SendChime();
}

// A timed warning that has to make way gets its whole duration again at its next turn.
void interruptWithNew() {
    if (wrn_IsCurrentTimed()) {
        state.duration.stop();
    }
    showNextNew();
}

void cycle() {
    wrn_SelectNextCycled();
    state.fourSeconds.restart();
    hmi_warnings_velk_model_start_popup_timer();
}

void enterShowing() {
    state.popups = Popups::Showing;
    if (!currentNeedsShowing()) {
        cycle();
    }
}

void update() {
    if (wrn_AnyNewPending()) {
        showNextNew();
    } else if (wrn_AnyPendingUnacked()) {
        state.fourSeconds.restart();
        hmi_warnings_velk_model_start_popup_timer();
        if (!currentNeedsShowing()) {
            wrn_ReshowCurrent();
        }
        enterShowing();
    } else {
        state.popups = Popups::Empty;
    }
}

void finishNewPopup() {
    if (wrn_AnyNewPending()) {
        interruptWithNew();
    } else {
        hmi_warnings_velk_model_event(NoNewPopupLeft);
    }
}

void showingNew(WarningDisplayEvent event) {
    if ((event == Evaluate || event == NoNewPopupLeft) && !wrn_AnyNewPending()) {
        enterShowing();
    } else if (prolongsCurrent(event)) {
        restartTurn();
    } else if (dismissesCurrent(event)) {
        // After the last one, the evaluation that follows every button and tick moves on.
        wrn_AcknowledgeCurrent();
        if (wrn_AnyNewPending()) {
            showNextNew();
        }
    } else if (event == TwoSecondsElapsed) {
        wrn_ClearCurrentNew();
        finishNewPopup();
    } else if (event == Evaluate && !wrn_IsCurrentPending()) {
        finishNewPopup();
    }
}

void showingInTurn(WarningDisplayEvent event) {
    const bool turnOver = event == FourSecondsElapsed;
    if (event == Evaluate && wrn_AnyNewPending()) {
        interruptWithNew();
    } else if (dismissesCurrent(event)) {
        wrn_AcknowledgeCurrent();
        cycle();
    } else if (prolongsCurrent(event) || (turnOver && wrn_IsCurrentTimed())) {
        state.fourSeconds.restart();
    } else if ((event == Evaluate && !wrn_IsCurrentPending()) ||
               (turnOver && wrn_AnyOtherPendingUnacked())) {
        cycle();
    }
}

} // namespace

void popupArbitration(WarningDisplayEvent event) {
    if (state.popups != Popups::Idle && event == StopArbitration) {
        stopPopupArbitration();
        return;
    }
    switch (state.popups) {
    case Popups::Idle:
        if (event == StartArbitration && wrn_AnyPendingUnacked()) {
            update();
        }
        break;
    case Popups::Empty:
        if (event == Evaluate) {
            update();
        }
        break;
    case Popups::New: showingNew(event); break;
    case Popups::Showing: showingInTurn(event); break;
    }
}

void stopPopupArbitration() {
    state.popups = Popups::Idle;
    state.duration.stop();
}

} // namespace warning_display
