// The system chart owns the screen: it follows the ignition and the welcome sequence, decides what
// each area shows, times the buttons and routes them and the timeouts to the other charts. Its
// regions are in system/. Logic task only.
#pragma once

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/core/system/system_events.h"
#include "hmi_logic/core/timers.h"

// How the left-hand Up and Down buttons behave while they are held.
enum class UpDownMode : u8 { Single = 0, Paging = 1, FastRepeat = 2 };

void hmi_system_model_reset_event();
void hmi_system_model_initialize();
void hmi_system_model_gateway();
void hmi_system_model_event(SystemEvent event);

// A change made while the chart is in the middle of changing a page cannot be re-evaluated at once;
// this asks for the re-evaluation that the logic task then runs at the end of its step.
void hmi_system_model_request_reevaluate();
void hmi_system_model_run_requested_reevaluate();

// Opens a page of the left-hand menu, or a screen of the infotainment area.
void hmi_system_model_event_5(LeftPage page);
void hmi_system_model_event_94(InfotainmentScreen screen);

void hmi_system_model_lh_button_event(Button button, bool pressed);
void hmi_system_model_rh_button_event(Button button, bool pressed);
void hmi_system_model_set_updown_mode(UpDownMode mode);

// Takes the system chart's own timeouts and offers the others to the charts that may own them.
void hmi_system_model_timer_expired(HmiTimeoutId id);

// No button counts as pressed while a blocking screen is up.
bool hmi_system_model_is_lh_pressed(Button button);
bool hmi_system_model_is_rh_pressed(Button button);

bool hmi_system_model_is_driver_assist_menu();
bool hmi_system_model_is_phone_call_state();

// Leaves the page on show for the main menu, with the slide that leads back out of a page.
void returnToMainMenu();
