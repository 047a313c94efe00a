// The chart of the settings and driver-assist menus in the left-hand area. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/timers.h"

enum class SettingsEvent : i32 {
    None = -1,
    Start = 0,
    StatusReceived = 1,
    Hide = 2,
    Show = 3,
    OdometerChanged = 22,
    LanguageChanged = 32,
    AwdChanged = 33,

    LeftReleased = 5,
    OkReleased = 6,
    DownPressed = 9,
    UpPressed = 10,
    LeftHeld = 11,
    OkPressed = 14,
    RightPressed = 17,
    OkHeld = 21,

    ClosePage = 24,
    Timer0Elapsed = 26,
    Timer1Elapsed = 27,
    Timer2Elapsed = 28,
    Timer3Elapsed = 31,
    Idle = 30,
};

enum class SettingsRoot : u8 { Settings = 0, DriverAssist = 1 };

void hmi_settings_model_reset_event();
void hmi_settings_model_initialize();
void hmi_settings_model_gateway();
void hmi_settings_model_event(SettingsEvent event);

// Shows the area with one of the two menus.
void hmi_settings_model_event_3(SettingsRoot root);

void hmi_settings_model_button_event(Button button, ButtonAction action);

// One of the chart's own timers 0 to 3 ran out.
void hmi_settings_model_os_timer_event(u8 timer);

// Returns whether the timeout is this chart's.
bool hmi_settings_model_timer_expired(HmiTimeoutId id);

// Whether an action page is busy with a hold.
bool hmi_settings_model_is_state_a();
