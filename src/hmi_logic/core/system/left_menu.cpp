/*
 * Runs the pages of the left-hand menus mode, with the active page in state.leftPage and the
 * events coming in through leftPage(). The main menu and the closed menu act on button events
 * themselves, while the trip, fuel economy, driver-assist and settings pages pass theirs through
 * the shared gate state.pageButtons to the chart behind the page. A move to another page is asked
 * for with hmi_system_model_event_5, which stores the page and broadcasts the request. The cursor
 * outlives the main menu in state.mainMenuItem, so it has to be right before the menu is built.
 */
#include "hmi_logic/core/system/left_menu.h"

#include <utility>

#include "display/hmi_view/screens/main_menu_view.h"
#include "hmi_logic/core/fuel/fuel_chart.h"
#include "hmi_logic/core/fuel/fuel_pages.h"
#include "hmi_logic/core/item_ring.h"
#include "hmi_logic/core/menus.h"
#include "hmi_logic/core/system/left_area_rules.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/core/trip/trip_chart.h"
#include "hmi_logic/core/trip/trip_pages.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/settings/settings_services.h"

namespace system_chart {
namespace {

using enum SystemEvent;

// Up and Down turn the pages of these two.
bool isPagedArea() {
    return state.leftPage == LeftPage::Trip || state.leftPage == LeftPage::FuelEconomy;
}

void remember(LeftPage page) {
    SetLastActiveScreen(page);
    SendLastScreenFrame();
}

// The item is set first because showLeftPage builds the menu from state.mainMenuItem.
void returnToFirstItem() {
    state.mainMenuItem = MainMenuItem::Trip;
    returnToMainMenu();
}

void moveCursor(Step step) {
    // Replaces the Back or Jump that opening the menu left behind, so that a cursor move does not
    // slide.
    SetMainMenuAnim(tHmiPageAnim::None);
    state.mainMenuItem = neighbour(state.mainMenuItem, step, MainMenuItem::Settings);
    BuildMainMenu(state.mainMenuItem);
}

// Trip and fuel economy get their slide direction before the page is requested, since entering the
// page sends Show to their charts.
void openSelectedItem() {
    switch (state.mainMenuItem) {
    case MainMenuItem::Trip:
        SetTripPageRequest(tHmiPageAnim::Forward);
        hmi_system_model_event_5(LeftPage::Trip);
        break;
    case MainMenuItem::FuelEconomy:
        SetFuelPageRequest(tHmiPageAnim::Forward);
        hmi_system_model_event_5(LeftPage::FuelEconomy);
        break;
    case MainMenuItem::DriverAssist: hmi_system_model_event_5(LeftPage::DriverAssist); break;
    case MainMenuItem::Settings: hmi_system_model_event_5(LeftPage::Settings); break;
    }
}

// Left of the main menu lie the engineering test pages, while that mode is active.
void leaveMainMenu() {
    if (hmi_etm_velk_model_is_active()) {
        // The request has to be in place before the broadcast, because the region rules decide on
        // Reevaluate.
        hmi_etm_velk_model_set_request(true);
        broadcast(Reevaluate);
    } else {
        hmi_system_model_event_5(LeftPage::Closed);
    }
}

void mainMenu(SystemEvent event) {
    switch (event) {
    case LeftPadUpPressed: moveCursor(Step::Up); break;
    case LeftPadDownPressed: moveCursor(Step::Down); break;
    case LeftPadOkPressed:
    case LeftPadRightPressed: openSelectedItem(); break;
    case LeftPadLeftPressed: leaveMainMenu(); break;
    // A language change keeps the cursor where it is. For the two menu changes
    // hmi_system_model_event has already put it on Trip, so the rebuilt menu starts there.
    case LanguageChanged:
    case FuelMenuChanged:
    case DriverAssistMenuChanged: BuildMainMenu(state.mainMenuItem); break;
    case MainMenuIdle: broadcast(RestoreLeftPage); break;
    default: break;
    }
}

void closedMenu(SystemEvent event) {
    if (isPress(Pad::Left, event)) {
        SetMainMenuAnim(tHmiPageAnim::Jump);
        hmi_system_model_event_5(LeftPage::MainMenu);
    }
}

// The last branch serves both Settings and DriverAssist, which share one chart. The main menu and
// the closed menu do not come here, as pageButtons runs only for the four chart pages.
void giveToChart(ButtonInput input) {
    if (state.leftPage == LeftPage::Trip) {
        hmi_classic_model_enter(input.button, input.action);
    } else if (state.leftPage == LeftPage::FuelEconomy) {
        hmi_economy_model_enter(input.button, input.action);
    } else {
        hmi_settings_model_button_event(input.button, input.action);
    }
}

// A page that is about to lose the buttons would never see the release, and complete its hold.
void endHold() {
    // The made-up release goes straight to the chart and not through forward(), so no Reevaluate
    // follows from here.
    if (HmiIsLhsHoldActive()) {
        giveToChart({Button::Ok, ButtonAction::Released});
    }
}

// What the page's chart gets of the repeats and holds.
std::optional<ButtonInput> timedInput(SystemEvent event) {
    if (isPagedArea()) {
        // The paged areas take no repeats and no long holds from here; the one exception is Ok
        // held for 500 ms on a fuel economy page.
        if (state.leftPage == LeftPage::FuelEconomy && event == LeftPadOkHeld500ms) {
            return ButtonInput{Button::Ok, ButtonAction::HeldBriefly};
        }
        return std::nullopt;
    }
    switch (event) {
    // A repeat counts as a further press, so holding Up in a settings list moves on with each
    // LeftPadUpRepeated.
    case LeftPadUpRepeated: return ButtonInput{Button::Up, ButtonAction::Pressed};
    case LeftPadDownRepeated: return ButtonInput{Button::Down, ButtonAction::Pressed};
    case LeftPadLeftHeld2s: return ButtonInput{Button::Left, ButtonAction::Held};
    case LeftPadOkHeld2s: return ButtonInput{Button::Ok, ButtonAction::Held};
    default: return std::nullopt;
    }
}

void forward(ButtonInput input) {
    // Read before the input is delivered, since the chart may end its hold while handling it. Only
    // the change from holding to not holding triggers the broadcast.
    const bool wasHolding = HmiIsLhsHoldActive();
    giveToChart(input);
    if (wasHolding && !HmiIsLhsHoldActive()) {
        broadcast(Reevaluate); // a warning may have been waiting for the hold to end
    }
}

void pageButtons(SystemEvent event) {
    // Sampled before pass(), which can change the gate. An event that finds the gate not yet
    // forwarding is not delivered, even if it is the one that starts the forwarding; in a paged
    // area it then switches Up and Down to Paging.
    const bool wasForwarding = state.pageButtons.isForwarding();
    const auto input = state.pageButtons.pass(event);
    if (!wasForwarding) {
        if (state.pageButtons.isForwarding() && isPagedArea()) {
            hmi_system_model_set_updown_mode(UpDownMode::Paging);
        }
    } else if (event == LeftPadOkCutOff) {
        endHold();
    } else if (state.leftPage == LeftPage::FuelEconomy && isPress(Pad::Left, event) &&
               !IsAnyFuelPageAvailable()) {
        returnToFirstItem();
    } else if (const auto forwarded = input ? input : timedInput(event)) {
        forward(*forwarded);
    }
}

// Odometer and language changes bypass the button gate, so they reach the chart even while the
// page is hidden.
void tripPage(SystemEvent event) {
    switch (event) {
    case OdometerChanged: hmi_classic_model_event(TripEvent::OdometerChanged); break;
    case LanguageChanged: hmi_classic_model_event(TripEvent::LanguageChanged); break;
    default: pageButtons(event); break;
    }
}

void fuelPage(SystemEvent event) {
    switch (event) {
    case OdometerChanged: hmi_economy_model_event(FuelEvent::OdometerChanged); break;
    case LanguageChanged: hmi_economy_model_event(FuelEvent::LanguageChanged); break;
    case FuelMenuChanged: returnToFirstItem(); break;
    default: pageButtons(event); break;
    }
}

void settingsPage(SystemEvent event) {
    if (event == OdometerChanged) {
        hmi_settings_model_event(SettingsEvent::OdometerChanged);
    } else if (event == LanguageChanged) {
        // DriverAssistMenuChanged closes only the driver-assist page. On the settings page it
        // falls through to pageButtons like other events.
        hmi_settings_model_event(SettingsEvent::LanguageChanged);
    } else if (event == DriverAssistMenuChanged && state.leftPage == LeftPage::DriverAssist) {
        returnToFirstItem();
    } else {
        pageButtons(event);
    }
}

bool canRestore(LeftPage page) {
    switch (page) {
    case LeftPage::Closed: return true;
    case LeftPage::FuelEconomy: return IsAnyFuelPageAvailable() && IsLastFuelPageAvailable();
    case LeftPage::DriverAssist: return stg_IsLastDriverPageAvailable();
    case LeftPage::Settings: return stg_IsLastSettingsPageAvailable();
    // Trip and MainMenu end here too. For a remembered Trip this changes nothing, because
    // restoreLeftPage answers a refusal with Trip.
    default: return false;
    }
}

} // namespace

LeftPage restoreLeftPage() {
    const LeftPage page = GetLastActiveScreen();
    if (!canRestore(page)) {
        return LeftPage::Trip;
    }
    if (page == LeftPage::Closed) {
        // The remembered item may no longer be in the menu, in which case the cursor falls back to
        // Trip.
        const MainMenuItem item{GetLastActiveScreenKind()};
        state.mainMenuItem = isAvailable(item) ? item : MainMenuItem::Trip;
    } else if (page != LeftPage::FuelEconomy) {
        // Only DriverAssist and Settings are left at this point: canRestore has turned away Trip
        // and MainMenu, and Closed was handled above.
        stg_SetResumeLastMenu(true);
    }
    return page;
}

void enterLeftPage(LeftPage page) {
    state.leftPage = page;
    switch (page) {
    case LeftPage::MainMenu: break;
    case LeftPage::Closed:
        SetLastMainMenuPage(state.mainMenuItem);
        remember(page);
        break;
    case LeftPage::Trip:
        // Matters when the page was not opened from the menu, for example after a restore: going
        // back then finds the cursor on this page's item. The fuel economy case does the same.
        state.mainMenuItem = MainMenuItem::Trip;
        hmi_classic_model_event(TripEvent::Show);
        remember(page);
        break;
    case LeftPage::FuelEconomy:
        state.mainMenuItem = MainMenuItem::FuelEconomy;
        hmi_economy_model_event(FuelEvent::Show);
        remember(page);
        break;
    case LeftPage::DriverAssist: hmi_settings_model_event_3(SettingsRoot::DriverAssist); break;
    case LeftPage::Settings: hmi_settings_model_event_3(SettingsRoot::Settings); break;
    }
}

void showLeftPage() {
    // An empty leftPage matches neither comparison and would open the gate in the last branch, so
    // a page must have been entered first.
    if (state.leftPage == LeftPage::MainMenu) {
        hmi_system_model_set_updown_mode(UpDownMode::FastRepeat);
        BuildMainMenu(state.mainMenuItem);
    } else if (state.leftPage == LeftPage::Closed) {
        HmiViewLhsMenuClear();
    } else {
        state.pageButtons.open();
        // Paged areas stay on Single until the gate forwards, and pageButtons then turns on
        // Paging. The driver-assist page leaves the mode as it is.
        if (!state.pageButtons.isForwarding() && state.leftPage != LeftPage::DriverAssist) {
            hmi_system_model_set_updown_mode(UpDownMode::Single);
        } else if (isPagedArea()) {
            hmi_system_model_set_updown_mode(UpDownMode::Paging);
        }
    }
}

void hideLeftPage() {
    // Undoes the FastRepeat or Paging that the page had set. The gate is asked before it is closed
    // below, or its answer would be lost.
    if (state.leftPage == LeftPage::MainMenu ||
        (isPagedArea() && state.pageButtons.isForwarding())) {
        hmi_system_model_set_updown_mode(UpDownMode::Single);
    }
    state.pageButtons.close();
}

void leaveLeftPage() {
    // The page is cleared before its chart hears Hide, so whatever runs during the hide already
    // finds no active page.
    const std::optional<LeftPage> page = std::exchange(state.leftPage, std::nullopt);
    if (page == LeftPage::Trip) {
        hmi_classic_model_event(TripEvent::Hide);
    } else if (page == LeftPage::FuelEconomy) {
        hmi_economy_model_event(FuelEvent::Hide);
    } else if (page == LeftPage::DriverAssist || page == LeftPage::Settings) {
        hmi_settings_model_event(SettingsEvent::Hide);
    }
}

void leftPage(SystemEvent event) {
    if (!state.leftPage) {
        return;
    }
    switch (*state.leftPage) {
    case LeftPage::MainMenu:
        // The two menus ignore events while their content is hidden. The chart pages below have no
        // such check, because hideLeftPage has closed their button gate.
        if (state.leftContentShown) {
            mainMenu(event);
        }
        break;
    case LeftPage::Closed:
        if (state.leftContentShown) {
            closedMenu(event);
        }
        break;
    case LeftPage::Trip: tripPage(event); break;
    case LeftPage::FuelEconomy: fuelPage(event); break;
    case LeftPage::DriverAssist:
    case LeftPage::Settings: settingsPage(event); break;
    }
}

} // namespace system_chart
