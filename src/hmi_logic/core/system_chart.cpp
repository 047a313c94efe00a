/*
 * Brings events, raw buttons and timeouts into the system chart and passes them on to its regions.
 * A broadcast goes through hmi_system_model_during_run, which gives the event to the eight regions
 * in a fixed order, while a direct call reaches just the function named. Since events carry no
 * arguments, the requested page or screen is stored in the shared state first. A re-evaluation
 * reads the inputs before the first region sees the event.
 */
#include "hmi_logic/core/system_chart.h"

#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/cluster/read_outs.h"
#include "hmi_logic/core/menus.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system/regions.h"
#include "hmi_logic/core/trip/trip_pages.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/warnings/interactive_warnings_chart.h"
#include "hmi_logic/warnings/warning_display_chart.h"

#include <utility>

using namespace system_chart;

namespace {

void enterRunning() {
    SendTripResetCmd(Trip::A, TripResetStage::Released);
    SendTripResetCmd(Trip::B, TripResetStage::Released);
    enterLeftArea();
    enterDriverAssistArea();
    enterBlockingScreens();
    enterButtons();
}

void readInputs() {
    // One copy for the whole pass, so that the regions decide on the same welcome state.
    state.welcome = WelcomeState{u8WelcomeDataState};
    // Turns the ignition position into a mask with a single bit: position 2 gives 1 << 2, which is
    // 4. The mask has eight bits, so a position above 7 would leave it at 0.
    hmi_warnings_velk_model_set_ign_mask(static_cast<u8>(1U << u8IgnPosition));
    hmi_warnings_apps_model_event(InteractiveWarningsEvent::Evaluate);
    hmi_etm_velk_model_set_ign_input(ignitionPosition());
    hmi_etm_velk_model_event(EtmEvent::InputsChanged);
}

void hmi_system_model_during_run(SystemEvent event) {
    if (event == SystemEvent::Reevaluate) {
        readInputs();
    }
    leftArea(event);
    rightArea(event);
    driverAssistArea(event);
    blockingScreens(event);
    callPopup(event);
    warningTakeover(event);
    buttonBlocking(event);
    introSequence(event);
}

SystemEvent hmi_system_model_current_event = SystemEvent::None;
Chart<SystemEvent> chart{hmi_system_model_current_event, enterRunning, hmi_system_model_during_run};

void offerTimeout(HmiTimeoutId id) {
    constexpr std::array kOwners{
        hmi_settings_model_timer_expired, hmi_warnings_apps_model_timer_expired,
        hmi_etm_velk_model_timer_expired, hmi_phone_model_timer_expired,
        hmi_nav_model_timer_expired,      hmi_ent_model_timer_expired,
    };
    // The first chart that returns true keeps the timeout. If none does, it is dropped.
    for (const auto takes : kOwners) {
        if (takes(id)) {
            return;
        }
    }
}

} // namespace

void system_chart::broadcast(SystemEvent event) { chart.broadcast(event); }

void hmi_system_model_reset_event() { chart.resetEvent(); }

void hmi_system_model_initialize() {
    chart.initialize();
    // Puts the regions' shared state back to its defaults, including the pressed buttons, the
    // gates and any pending re-evaluation.
    state = {};
}

void hmi_system_model_gateway() { chart.gateway(); }

void hmi_system_model_event(SystemEvent event) {
    switch (event) {
    case SystemEvent::CallerIdChanged: chart.direct(event, callPopup); break;
    case SystemEvent::RouteChanged:
    case SystemEvent::InfotainmentConfigChanged: chart.direct(event, rightArea); break;
    case SystemEvent::FuelMenuChanged:
    case SystemEvent::DriverAssistMenuChanged:
        // Reset before the broadcast, because an open main menu rebuilds itself from this item
        // while handling the event.
        state.mainMenuItem = MainMenuItem::Trip;
        chart.broadcast(event);
        break;
    case SystemEvent::LanguageChanged:
        chart.broadcast(event);
        HmiRefreshCompassOdoDte();
        break;
    default: chart.broadcast(event); break;
    }
}

void hmi_system_model_request_reevaluate() { state.reevaluateRequested = true; }

void hmi_system_model_run_requested_reevaluate() {
    // The flag is cleared before the event runs, so a request made during this re-evaluation is
    // kept for the next call.
    if (std::exchange(state.reevaluateRequested, false)) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

void hmi_system_model_event_5(LeftPage page) {
    // There is a single slot, so a second request made before the first is handled replaces it.
    state.leftPageRequest = page;
    chart.broadcast(SystemEvent::OpenLeftPage);
}

void hmi_system_model_event_94(InfotainmentScreen screen) {
    // A value beyond Summary is not stored, and the event then goes out with the earlier request.
    if (screen <= InfotainmentScreen::Summary) {
        state.screenRequest = screen;
    }
    chart.broadcast(SystemEvent::OpenInfotainmentScreen);
}

void hmi_system_model_lh_button_event(Button button, bool pressed) {
    chart.direct(rawButtonEvent(Pad::Left, button, pressed), buttonRegions);
}

void hmi_system_model_rh_button_event(Button button, bool pressed) {
    chart.direct(rawButtonEvent(Pad::Right, button, pressed), buttonRegions);
}

void hmi_system_model_set_updown_mode(UpDownMode mode) {
    // Single and Paging both switch the fast repeat off; only FastRepeat switches it on. The flag
    // is updated before the button regions hear of the change.
    const bool fast = mode == UpDownMode::FastRepeat;
    state.fastRepeat = fast;
    chart.direct(fast ? SystemEvent::LeftPadUpFastRepeatOn : SystemEvent::LeftPadUpFastRepeatOff,
                 buttonRegions);
    chart.direct(fast ? SystemEvent::LeftPadDownFastRepeatOn
                      : SystemEvent::LeftPadDownFastRepeatOff,
                 buttonRegions);
}

void hmi_system_model_timer_expired(HmiTimeoutId id) {
    // Relies on the order of HmiTimeoutId: the ids up to DownFastRepeat belong to the buttons, so
    // an id added among them would be sent to the button regions.
    if (id <= HmiTimeoutId::DownFastRepeat) {
        chart.direct(buttonTimeoutEvent(id), buttonRegions);
    } else if (id == HmiTimeoutId::MainMenuIdle) {
        chart.direct(SystemEvent::MainMenuIdle, leftArea);
    } else if (id == HmiTimeoutId::SelfTestPicture) {
        chart.direct(SystemEvent::SelfTestPictureElapsed, blockingScreens);
    } else if (id == HmiTimeoutId::CallAnswered) {
        // Unlike the other timeouts of this chart, this one goes through all the regions.
        chart.direct(SystemEvent::CallAnswered, hmi_system_model_during_run);
    } else {
        offerTimeout(id);
    }
}

bool hmi_system_model_is_lh_pressed(Button button) { return isPressed(Pad::Left, button); }

bool hmi_system_model_is_rh_pressed(Button button) { return isPressed(Pad::Right, button); }

bool hmi_system_model_is_driver_assist_menu() { return state.leftPage == LeftPage::DriverAssist; }

bool hmi_system_model_is_phone_call_state() { return state.caller.has_value(); }

void returnToMainMenu() {
    // Set before the page is requested, since the menu is built when it is shown.
    SetMainMenuAnim(tHmiPageAnim::Back);
    hmi_system_model_event_5(LeftPage::MainMenu);
}
