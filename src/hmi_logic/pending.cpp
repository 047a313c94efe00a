// Entry points of the charts that are not built yet: they ignore every event and are never busy.

// Infotainment
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_chart.h"

// Gives the entertainment, navigation and phone charts bodies that do nothing, so that code which
// calls them can be linked and run. No state is kept, so the calls may come in any order and as
// often as they like. Whatever answers a question answers false.
void hmi_ent_model_reset_event() {}
void hmi_ent_model_initialize() {}
void hmi_ent_model_gateway() {}
void hmi_ent_model_event(EntertainmentEvent) {}
void hmi_ent_model_list_event(InfotainListType) {}
void hmi_ent_model_button_event(Button, ButtonAction) {}
void hmi_ent_model_set_visible(bool) {}
bool hmi_ent_model_timer_expired(HmiTimeoutId) { return false; }
// With false from here and from hmi_nav_model_has_content, hideIfShown in the phone popups is
// decided by lastShown alone.
bool hmi_ent_model_has_content() { return false; }
void hmi_nav_model_reset_event() {}
void hmi_nav_model_initialize() {}
void hmi_nav_model_gateway() {}
void hmi_nav_model_event(NavigationEvent) {}
void hmi_nav_model_button_event(Button, ButtonAction) {}
void hmi_nav_model_set_visible(bool) {}
// False for each id, so a caller sees no timeout as taken by this chart.
bool hmi_nav_model_timer_expired(HmiTimeoutId) { return false; }
bool hmi_nav_model_has_content() { return false; }
void hmi_phone_model_reset_event() {}
void hmi_phone_model_initialize() {}
void hmi_phone_model_gateway() {}
void hmi_phone_model_event(PhoneEvent) {}
void hmi_phone_model_button_event(Button, ButtonAction) {}
void hmi_phone_model_status_event(u8) {}
void hmi_phone_model_call_event(u8) {}
void hmi_phone_model_await_event(u8) {}
void hmi_phone_model_list_event(InfotainListType) {}
void hmi_phone_model_area_event() {}
bool hmi_phone_model_timer_expired(HmiTimeoutId) { return false; }
void PhnSetConferenceState(u8) {}
void PhnShowCallDuration(u16) {}
void PhnUpdateCallerId() {}
void PhnSwapCallerIds(u8) {}
void PhnShowCallerIds(CallChoice, CallerSlot) {}
void PhnSendIncomingCallCmd(CallChoice) {}
void PhnHidePopup() {}
