// The chart of the phone pages in the right-hand area. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/core/timers.h"

enum class PhoneEvent : i32 {
    None = -1,
    Start = 0,
    Show = 1,
    Hide = 2,
    LeftHeld = 4,
    DownPressed = 8,
    LeftPressed = 9,
    OkPressed = 10,
    RightPressed = 11,
    UpPressed = 12,
    LeftReleased = 14,
    PopupElapsed = 18,
    Redraw = 19,
    NetworkChanged = 21,
    LinkChanged = 22,
    PhoneGone = 23,
    CallConnected = 24,
    CallHeld = 25,
    SecondCallTaken = 26,
    CallOnHandset = 27,
    ConferenceBegun = 28,
    Dialling = 29,
    Unmuted = 30,
    Muted = 31,
    BecameIdle = 32,
    StatusChanged = 33,
    CallerIdsChanged = 34,
    RedrawDialPopup = 35,
    RedrawLists = 36,
    MediaWaitOver = 37,
    MediaBusy = 38,
    DiallingEnded = 39,
    RootListReceived = 40,
    NumberListReceived = 41,
    ListTimedOut = 42,
};

void hmi_phone_model_reset_event();
void hmi_phone_model_initialize();
void hmi_phone_model_gateway();
void hmi_phone_model_event(PhoneEvent event);
void hmi_phone_model_button_event(Button button, ButtonAction action);
void hmi_phone_model_status_event(u8 status);
void hmi_phone_model_call_event(u8 mute);
void hmi_phone_model_await_event(u8 await);
void hmi_phone_model_list_event(InfotainListType type);

// Redraws whatever the chart shows, after a change of language.
void hmi_phone_model_area_event();

// Returns whether the timeout is this chart's.
bool hmi_phone_model_timer_expired(HmiTimeoutId id);

// Takes the new number of calls, and tells the driver when one has ended.
void PhnSetConferenceState(u8 callCount);
