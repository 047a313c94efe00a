// The chart that decides which warning popup and which reconfigurable telltales are shown, and for
// how long. Its regions are in display_regions.h. Logic task only.
#pragma once

#include "platform/types.h"

enum class WarningDisplayEvent : i32 {
    None = -1,
    Start = 0,
    Evaluate = 1,
    HidePopups = 2,
    ShowPopups = 3,
    OkPressed = 5,
    OtherButtonPressed = 6,
    PopupSelected = 7,
    UpdateDisplayMode = 11,
    Suspend = 14,
    Resume = 15,
    OdometerChanged = 17,
    StartArbitration = 18,
    TwoSecondsElapsed = 19,
    FourSecondsElapsed = 20,
    DurationElapsed = 22,
    NoNewPopupLeft = 23,
    StopArbitration = 24,
    LanguageChanged = 25,
};

void hmi_warnings_velk_model_reset_event();
void hmi_warnings_velk_model_initialize();
void hmi_warnings_velk_model_gateway();
void hmi_warnings_velk_model_event(WarningDisplayEvent event);

// The warning area has come on the screen, or has left it.
void hmi_warnings_velk_model_event_18_3();
void hmi_warnings_velk_model_event_24_2();

// One bit for the ignition position: 1 off, 2 accessory, 4 run, 8 start.
void hmi_warnings_velk_model_set_ign_mask(u8 mask);
u8 hmi_warnings_velk_model_get_ign_mask();

// Suspends the display under a blocking screen, or resumes it.
void hmi_warnings_velk_model_suspend_event(bool suspend);

// Gives the current popup, if it is a timed one, its whole duration from now on.
void hmi_warnings_velk_model_start_popup_timer();

// Every 100 ms. Returns whether a timing event was sent.
bool hmi_warnings_velk_model_tick();
