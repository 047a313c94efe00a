#include "hmi_logic/warnings/interactive_warnings_chart.h"

#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/settings/popup_settings.h"
#include "hmi_logic/warnings/conditions.h"
#include "hmi_logic/warnings/popup_content.h"
#include "hmi_logic/warnings/popup_reports.h"
#include "hmi_logic/warnings/warning_display_chart.h"
#include "hmi_logic/warnings/warning_state.h"

namespace {

using enum InteractiveWarningsEvent;

// Only presses count. In the order of `Button`.
constexpr ButtonMap<InteractiveWarningsEvent> kButtons{{
    {.pressed = UpPressed},
    {.pressed = DownPressed},
    {.pressed = OkPressed},
    {.pressed = RightPressed},
    {.pressed = LeftPressed},
}};

// An option's number is also its value as a setting.
constexpr u8 kFirstOption = 0;
constexpr u8 kSecondOption = 1;
constexpr u8 kStatusUnknown = 2;

struct Choice {
    const u8& input;
    u8 (*status)();
    void (*show)(u8 status, u8 cursor);
    void (*send)(u8 option);
};

void sendParkAidChoice(u8 option) {
    stg_SendRearParkAidCmd(option);
    wrn_SendRpaSetByUserCmd();
}

constexpr Choice kAlarmGuard{u8AlarmReducedGuardWrn, stg_GetPerimeterAlarmGuardStatus,
                             wrn_ShowSelectPopup_36, stg_SendPerimeterAlarmGuardCmd};
constexpr Choice kParkAid{u8ParkAidWrn, stg_GetRearParkAidStatus, wrn_ShowSelectPopup_37,
                          sendParkAidChoice};

struct State {
    bool popupMode = false;
    WrnId popup = kNoWarning; // whose content is open
    u8 status = 0;            // of a choice
    u8 cursor = kFirstOption;
};

State state;

const Choice* openChoice() {
    switch (state.popup) {
    case kAlarmGuardChoice: return &kAlarmGuard;
    case kParkAidChoice: return &kParkAid;
    default: return nullptr;
    }
}

// All other popups are the display chart's to draw.
void drawContent() {
    if (const Choice* choice = openChoice()) {
        choice->show(state.status, state.cursor);
    } else if (state.popup == kHeaterStopPopup) {
        wrn_ShowPopup4Line_163();
    }
}

void openSelectedContent() {
    if (!enterState(state.popup, stWrnPopupID)) {
        return;
    }
    if (const Choice* choice = openChoice()) {
        state.status = choice->status();
        const bool onFirst = state.status == kFirstOption || state.status == kStatusUnknown;
        state.cursor = choice->input != 0 && onFirst ? kFirstOption : kSecondOption;
    }
    drawContent();
}

void followStatus() {
    const Choice* choice = openChoice();
    if (choice != nullptr && enterState(state.status, choice->status())) {
        drawContent();
    }
}

void moveCursor() {
    if (openChoice() != nullptr) {
        state.cursor = state.cursor == kFirstOption ? kSecondOption : kFirstOption;
        drawContent();
    }
}

void confirm() {
    if (const Choice* choice = openChoice()) {
        choice->send(state.cursor);
    }
    if (state.popup == kHeaterStopPopup) {
        wrn_SendFohStopRunningCmd();
    } else {
        hmi_warnings_velk_model_event(WarningDisplayEvent::OkPressed);
    }
    hmi_system_model_event(SystemEvent::Reevaluate);
}

void passOtherButton() {
    hmi_warnings_velk_model_event(WarningDisplayEvent::OtherButtonPressed);
    hmi_system_model_event(SystemEvent::Reevaluate);
}

void popupMode(InteractiveWarningsEvent event) {
    switch (event) {
    case AreaLeft:
        state = {};
        hmi_warnings_velk_model_event_24_2();
        break;
    case UpPressed:
    case DownPressed:
        passOtherButton();
        moveCursor();
        break;
    case LeftPressed:
    case RightPressed: passOtherButton(); break;
    case OkPressed: confirm(); break;
    case Evaluate: followStatus(); break;
    case PopupSelected: openSelectedContent(); break;
    case LanguageChanged: drawContent(); break;
    default: break;
    }
}

void forwardToDisplay(InteractiveWarningsEvent event) {
    switch (event) {
    case Evaluate: hmi_warnings_velk_model_event(WarningDisplayEvent::Evaluate); break;
    case OdometerChanged:
        hmi_warnings_velk_model_event(WarningDisplayEvent::OdometerChanged);
        break;
    case LanguageChanged:
        hmi_warnings_velk_model_event(WarningDisplayEvent::LanguageChanged);
        break;
    default: break;
    }
}

void hmi_warnings_apps_model_during_run(InteractiveWarningsEvent event) {
    forwardToDisplay(event);
    if (state.popupMode) {
        popupMode(event);
    } else if (event == AreaEntered) {
        // The display chart answers with PopupSelected, which opens the content.
        state.popupMode = true;
        hmi_warnings_velk_model_event_18_3();
    }
}

InteractiveWarningsEvent hmi_warnings_apps_model_current_event = None;
Chart<InteractiveWarningsEvent> chart{hmi_warnings_apps_model_current_event,
                                      hmi_warnings_velk_model_event_24_2,
                                      hmi_warnings_apps_model_during_run};

} // namespace

void hmi_warnings_apps_model_reset_event() { chart.resetEvent(); }

void hmi_warnings_apps_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_warnings_apps_model_gateway() { chart.gateway(); }

void hmi_warnings_apps_model_event(InteractiveWarningsEvent event) { chart.broadcast(event); }

void hmi_warnings_apps_model_popup_event(Button button, ButtonAction action) {
    chart.direct(buttonEvent(kButtons, button, action), hmi_warnings_apps_model_during_run);
}

bool hmi_warnings_apps_model_timer_expired(HmiTimeoutId id) {
    if (id != HmiTimeoutId::IdleShutdownCountdown) {
        return false;
    }
    wrn_TickAeisCountdown();
    chart.broadcast(Evaluate);
    return true;
}
