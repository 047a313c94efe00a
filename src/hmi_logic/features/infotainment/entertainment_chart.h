// The chart of the entertainment pages in the right-hand area. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/core/timers.h"

enum class EntertainmentEvent : i32 {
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
    PageRequested = 19,
    DataReceived = 20,
    PopupsCleared = 21,
    RequestsChanged = 22,
    Uncovered = 23, // by the incoming-call popup
    PopupElapsed = 24,
    Covered = 25,
    ListReceived = 26,
    CommandComplete = 27,
};

void hmi_ent_model_reset_event();
void hmi_ent_model_initialize();
void hmi_ent_model_gateway();
void hmi_ent_model_event(EntertainmentEvent event);
void hmi_ent_model_list_event(InfotainListType type);
void hmi_ent_model_button_event(Button button, ButtonAction action);

// Tells the chart that the incoming-call popup covers the area, or no longer does.
void hmi_ent_model_set_visible(bool callPopupShown);

// Returns whether the timeout is this chart's.
bool hmi_ent_model_timer_expired(HmiTimeoutId id);

// Whether one of the chart's own popups is up.
bool hmi_ent_model_has_content();
