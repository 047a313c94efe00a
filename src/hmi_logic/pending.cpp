// Entry points of the charts that are not built yet: they ignore every event and are never busy.

// Infotainment
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_chart.h"

void hmi_ent_model_reset_event() {}
void hmi_ent_model_initialize() {}
void hmi_ent_model_gateway() {}
void hmi_ent_model_event(EntertainmentEvent) {}
void hmi_ent_model_list_event(InfotainListType) {}
void hmi_ent_model_button_event(Button, ButtonAction) {}
void hmi_ent_model_set_visible(bool) {}
bool hmi_ent_model_timer_expired(HmiTimeoutId) { return false; }
bool hmi_ent_model_has_content() { return false; }
void hmi_nav_model_reset_event() {}
void hmi_nav_model_initialize() {}
void hmi_nav_model_gateway() {}
void hmi_nav_model_event(NavigationEvent) {}
void hmi_nav_model_button_event(Button, ButtonAction) {}
void hmi_nav_model_set_visible(bool) {}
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

// Driver assist and test modes
#include "hmi_logic/features/driver_assist/driver_assist_chart.h"
#include "hmi_logic/features/end_of_line/end_of_line_chart.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"

void hmi_das_model_reset_event() {}
void hmi_das_model_initialize() {}
void hmi_das_model_gateway() {}
void hmi_das_model_event(DriverAssistEvent) {}
void hmi_etm_velk_model_reset_event() {}
void hmi_etm_velk_model_initialize() {}
void hmi_etm_velk_model_gateway() {}
void hmi_etm_velk_model_event(EtmEvent) {}
void hmi_etm_velk_model_button_event(Button, ButtonAction) {}
void hmi_etm_velk_model_set_ign_input(IgnitionPosition) {}
void hmi_etm_velk_model_os_timer_expired() {}
bool hmi_etm_velk_model_timer_expired(HmiTimeoutId) { return false; }
bool hmi_etm_velk_model_is_active() { return false; }
bool hmi_etm_velk_model_is_requested() { return false; }
void hmi_etm_velk_model_set_request(bool) {}
void hmi_eol_model_reset_event() {}
void hmi_eol_model_initialize() {}
void hmi_eol_model_gateway() {}
void hmi_eol_model_event(EolEvent) {}
void hmi_eol_model_picture_event(u8) {}
void hmi_eol_model_event_1(u8, u8, u8) {}
void hmi_eol_model_event_4(i8, i8) {}
bool HmiEol_CreateLayer() { return false; }
