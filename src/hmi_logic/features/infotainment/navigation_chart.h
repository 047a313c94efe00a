// The chart of the navigation pages in the right-hand area. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/timers.h"

enum class NavigationEvent : i32 {
    None = -1,
    Start = 0,
    Show = 1,
    Hide = 2,
    DownPressed = 8,
    LeftPressed = 9,
    OkPressed = 10,
    RightPressed = 11,
    UpPressed = 12,
    LanguageChanged = 18,
    DataReceived = 19,
    FaultElapsed = 20,
    PopupShown = 21,
    PopupsCleared = 22,
    DestinationElapsed = 24,
    RequestsChanged = 26,
    Uncovered = 27, // by the incoming-call popup
    Covered = 28,
};

void hmi_nav_model_reset_event();
void hmi_nav_model_initialize();
void hmi_nav_model_gateway();
void hmi_nav_model_event(NavigationEvent event);
void hmi_nav_model_button_event(Button button, ButtonAction action);

// Tells the chart that the incoming-call popup covers the area, or no longer does.
void hmi_nav_model_set_visible(bool callPopupShown);

// Returns whether the timeout is this chart's.
bool hmi_nav_model_timer_expired(HmiTimeoutId id);

// Whether one of the chart's own popups is up.
bool hmi_nav_model_has_content();
