// The chart between the system chart and the warning display: it takes the buttons while a popup is
// up and owns the popups that ask for a choice. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/timers.h"

enum class InteractiveWarningsEvent : i32 {
    None = -1,
    AreaEntered = 0,
    AreaLeft = 1,
    Start = 3,
    DownPressed = 9,
    LeftPressed = 10,
    OkPressed = 11,
    RightPressed = 12,
    UpPressed = 13,
    Evaluate = 19,
    OdometerChanged = 21,
    PopupSelected = 22,
    LanguageChanged = 23,
};

void hmi_warnings_apps_model_reset_event();
void hmi_warnings_apps_model_initialize();
void hmi_warnings_apps_model_gateway();
void hmi_warnings_apps_model_event(InteractiveWarningsEvent event);
void hmi_warnings_apps_model_popup_event(Button button, ButtonAction action);

// Returns whether the timeout is this chart's.
bool hmi_warnings_apps_model_timer_expired(HmiTimeoutId id);
