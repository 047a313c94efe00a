// The chart of the phone pages in the right-hand area, and the caller ids. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/core/timers.h"

enum class PhoneEvent : i32 {
    None = -1,
    Start = 0,
    Show = 1,
    Hide = 2,
    NetworkChanged = 21,
    LinkChanged = 22,
};

enum class CallChoice : u8 { Accept = 0, Reject = 1 };
enum class CallerSlot : u8 { Primary = 0, Secondary = 1 };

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

void PhnSetConferenceState(u8 callCount);
void PhnShowCallDuration(u16 seconds);
void PhnUpdateCallerId();
void PhnSwapCallerIds(u8 switchStatus);

// The incoming-call popup, which the system chart runs.
void PhnShowCallerIds(CallChoice highlighted, CallerSlot caller);
void PhnSendIncomingCallCmd(CallChoice choice);
void PhnHidePopup();
