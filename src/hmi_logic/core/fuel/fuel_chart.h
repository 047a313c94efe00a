// The chart of the fuel economy area: Up and Down cycle through the pages that the vehicle has, and
// holding Ok resets the value shown. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"

enum class FuelEvent : i32 {
    None = -1,
    Show = 0,
    Hide = 1,
    Start = 2,
    DownPressed = 8,
    LeftPressed = 9,
    OkPressed = 10,
    UpPressed = 12,
    OkReleased = 15,
    OdometerChanged = 18,
    DataChanged = 19,
    HoldEnded = 20,
    HoldElapsed = 23,
    EnterEconomy = 26,
    EnterHistory = 27,
    EnterAverageSpeed = 28,
    LanguageChanged = 29,
    EnterAutoStartStop = 30,
};

void hmi_economy_model_reset_event();
void hmi_economy_model_initialize();
void hmi_economy_model_gateway();
void hmi_economy_model_event(FuelEvent event);
void hmi_economy_model_enter(Button button, ButtonAction action);

bool hmi_economy_model_is_reset_pending();

void HmiFuelTimerExpired();

// Rebuilds the page on show, if there is one.
void RefreshFuelPages();
