// The chart of the trip computer: Up and Down flip between the two trips, and holding Ok resets the
// one shown. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/trip/trip_pages.h"

enum class TripEvent : i32 {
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
    DistanceAChanged = 19,
    DistanceBChanged = 20,
    EconomyAChanged = 21,
    EconomyBChanged = 22,
    TimeAChanged = 23,
    TimeBChanged = 24,
    HoldEnded = 25,
    HoldElapsed = 27,
    LanguageChanged = 28,
};

enum class TripValue : u8 {
    Distance = 0,
    Time = 1,
    AverageEconomy = 2,
    FuelUsed = 3,
    AverageSpeed = 4
};

void hmi_classic_model_reset_event();
void hmi_classic_model_initialize();
void hmi_classic_model_gateway();
void hmi_classic_model_event(TripEvent event);
void hmi_classic_model_enter(Button button, ButtonAction action);

// A value of that trip has changed.
void hmi_classic_model_trip_event(Trip trip, TripValue value);

bool hmi_classic_model_is_reset_pending();

void HmiTripTimerExpired();

// Redraws whichever trip is shown, after a change that concerns both.
void refreshTripDistances();
