// The chart that decides which warning popup and which reconfigurable telltales are shown, and for
// how long. Logic task only.
#pragma once

#include "platform/types.h"

enum class WarningDisplayEvent : i32 {
    None = -1,
    Start = 0,
};

void hmi_warnings_velk_model_reset_event();
void hmi_warnings_velk_model_initialize();
void hmi_warnings_velk_model_gateway();
void hmi_warnings_velk_model_event(WarningDisplayEvent event);

// One bit for the ignition position: 1 off, 2 accessory, 4 run, 8 start.
void hmi_warnings_velk_model_set_ign_mask(u8 mask);

// Suspends the display under a blocking screen, or resumes it.
void hmi_warnings_velk_model_suspend_event(bool suspend);

// Every 100 ms. Returns whether a timing event was sent.
bool hmi_warnings_velk_model_tick();
