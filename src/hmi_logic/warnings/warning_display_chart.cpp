/*
 * Turns events and 100 ms ticks into what the warning area shows. Each event passes first through
 * the popup view, then the ignition handling, and, unless the display is suspended, on to popup
 * arbitration and telltale paging. Arbitration and view meet in the selected popup id: a selection
 * comes back as PopupSelected, and the view draws it if popups are visible. The regions and the
 * counters share one state object.
 */
#include "hmi_logic/warnings/warning_display_chart.h"

#include "hmi_logic/core/chart.h"
#include "hmi_logic/warnings/conditions.h"
#include "hmi_logic/warnings/display_regions.h"
#include "hmi_logic/warnings/interactive_warnings_chart.h"
#include "hmi_logic/warnings/popup_content.h"
#include "hmi_logic/warnings/popup_reports.h"
#include "hmi_logic/warnings/warning_state.h"
#include "hmi_logic/warnings/warning_table.h"

using namespace warning_display;

namespace {

using enum WarningDisplayEvent;

constexpr u32 kTwoSecondsMs = 2000;
constexpr u32 kFourSecondsMs = 4000;

void hidePopup() {
    state.view = PopupView::Hidden;
    wrn_ClearPopupReport();
}

// The interactive chart hears of every selection made visible here, plain popups included. Only a
// popup whose view is Displayed is reported and drawn here.
void showSelectedPopup() {
    state.view = wrn_IsCurrentInteractive() ? PopupView::Interactive : PopupView::Displayed;
    hmi_warnings_apps_model_event(InteractiveWarningsEvent::PopupSelected);
    if (state.view == PopupView::Displayed) {
        wrn_ReportPopup();
        wrn_ShowPopupContent(stWrnPopupID);
    }
}

void popupView(WarningDisplayEvent event) {
    // While hidden, a new selection changes only the current id; ShowPopups then draws whichever
    // popup is current by that time.
    if (state.view == PopupView::Hidden) {
        if (event == ShowPopups) {
            showSelectedPopup();
        }
        return;
    }
    switch (event) {
    case HidePopups: hidePopup(); break;
    case PopupSelected: showSelectedPopup(); break;
    case Evaluate: wrn_RefreshPopupContent(stWrnPopupID); break;
    case OdometerChanged:
    case LanguageChanged: wrn_ShowPopupContent(stWrnPopupID); break;
    default: break;
    }
}

// The step from off to accessory changes the display mode even while the chart is suspended.
void followIgnition(WarningDisplayEvent event) {
    if (event == Evaluate) {
        // The exchange runs on every Evaluate, so one step from 1 to 2 triggers a single update. A
        // previous mask of 0 counts as off too.
        const u8 previous = std::exchange(state.previousIgnition, state.WrnIgnMask);
        if (previous <= warnings::kOff && state.WrnIgnMask == warnings::kAccessory) {
            hmi_warnings_velk_model_event(UpdateDisplayMode);
        }
    }
    const bool due = event == UpdateDisplayMode || (event == Evaluate && !state.suspended);
    // A mask of 0 leaves the last display mode in force.
    if (due && state.WrnIgnMask != 0) {
        wrn_SetDisplayMode(state.WrnIgnMask);
    }
}

void suspend() {
    state.suspended = true;
    state.twoSeconds.stop();
    state.fourSeconds.stop();
    stopPopupArbitration();
    stopTelltalePaging();
}

// The order matters on Evaluate: the display mode is set before the conditions are evaluated, and
// both come before arbitration and paging, which work on the results. The Resume event itself only
// lifts the suspension; the regions run again from the next event.
void hmi_warnings_velk_model_during_run(WarningDisplayEvent event) {
    popupView(event);
    followIgnition(event);
    if (state.suspended) {
        state.suspended = event != Resume;
    } else if (event == Suspend) {
        suspend();
    } else {
        if (event == Evaluate) {
            wrn_EvaluateAllConditions();
        }
        popupArbitration(event);
        telltalePaging(event);
    }
}

WarningDisplayEvent hmi_warnings_velk_model_current_event = None;
Chart<WarningDisplayEvent> chart{hmi_warnings_velk_model_current_event, hidePopup,
                                 hmi_warnings_velk_model_during_run};

} // namespace

void hmi_warnings_velk_model_reset_event() { chart.resetEvent(); }

void hmi_warnings_velk_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_warnings_velk_model_gateway() { chart.gateway(); }

void hmi_warnings_velk_model_event(WarningDisplayEvent event) { chart.broadcast(event); }

void hmi_warnings_velk_model_event_18_3() {
    // Arbitration starts first so that it can select before the view appears. The other way round,
    // the popup left over from before would be drawn first.
    chart.broadcast(StartArbitration);
    chart.broadcast(ShowPopups);
}

void hmi_warnings_velk_model_event_24_2() {
    chart.broadcast(StopArbitration);
    chart.broadcast(HidePopups);
}

void hmi_warnings_velk_model_set_ign_mask(u8 mask) { state.WrnIgnMask = mask; }

u8 hmi_warnings_velk_model_get_ign_mask() { return state.WrnIgnMask; }

void hmi_warnings_velk_model_suspend_event(bool suspend) {
    chart.broadcast(suspend ? Suspend : Resume);
}

void hmi_warnings_velk_model_start_popup_timer() {
    if (wrn_IsCurrentTimed()) {
        state.duration.restart();
    }
}

// A counter that is due together with another waits for the next tick.
bool hmi_warnings_velk_model_tick() {
    if (state.suspended) {
        return false;
    }
    state.duration.tick();
    state.twoSeconds.tick();
    state.fourSeconds.tick();
    if (state.duration.expires(tWrnProperties[stWrnPopupID].durationMs())) {
        // The end of the duration is handed straight to arbitration, whereas the two paging events
        // are broadcast through the whole chart.
        chart.direct(DurationElapsed, popupArbitration);
    } else if (state.twoSeconds.expires(kTwoSecondsMs)) {
        chart.broadcast(TwoSecondsElapsed);
    } else if (state.fourSeconds.expires(kFourSecondsMs)) {
        chart.broadcast(FourSecondsElapsed);
    } else {
        return false;
    }
    return true;
}
