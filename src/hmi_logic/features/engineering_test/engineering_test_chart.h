// The chart of the engineering test mode. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/timers.h"

enum class EtmEvent : i32 {
    None = -1,
    Start = 0,
    InputsChanged = 1,
    Hide = 2,
    Show = 3,
    OkPressed = 5,
    OkReleased = 6,
    UpPressed = 11,
    DownPressed = 14,
    LeftPressed = 15,
    RightPressed = 16,
    LeftReleased = 17,
    RightReleased = 18,
    LeftRepeated = 19,
    RightRepeated = 20,
    LeftRepeatDue = 21,
    RightRepeatDue = 22,
    Refresh = 23,
};

void hmi_etm_velk_model_reset_event();
void hmi_etm_velk_model_initialize();
void hmi_etm_velk_model_gateway();
void hmi_etm_velk_model_event(EtmEvent event);
void hmi_etm_velk_model_button_event(Button button, ButtonAction action);
void hmi_etm_velk_model_set_ign_input(IgnitionPosition position);
void hmi_etm_velk_model_os_timer_expired();

// Returns whether the timeout is this chart's.
bool hmi_etm_velk_model_timer_expired(HmiTimeoutId id);

// The mode can be active while the driver looks at the menus; its pages are up while it is
// requested.
bool hmi_etm_velk_model_is_active();
bool hmi_etm_velk_model_is_requested();
void hmi_etm_velk_model_set_request(bool requested);
