/*
 * Runs the fuel economy area as a state machine with two regions: the page on show, and the hold
 * of Ok that resets it. Show picks a page and Hide empties the state; in between, an event reaches
 * the page region first and the reset region second. Turning a page sets the transition and then
 * sends an Enter event, whose handling stores the page as the last one and draws it.
 */
#include "hmi_logic/core/fuel/fuel_chart.h"

#include <optional>

#include "display/hmi_view/screens/fuel_view.h"
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/fuel/fuel_pages.h"
#include "hmi_logic/core/item_ring.h"
#include "hmi_logic/core/meter_pages.h"
#include "hmi_logic/core/system_chart.h"

namespace {

// The page stays empty while the area is hidden, and also while it is shown on a vehicle without
// fuel pages.
struct State {
    bool shown = false;
    std::optional<FuelPage> page;
    std::optional<FuelPage> heldPage; // where Ok went down, while it is held
};

State state;

// In the order of FuelPage.
constexpr std::array kEnterEvents{FuelEvent::EnterEconomy, FuelEvent::EnterHistory,
                                  FuelEvent::EnterAverageSpeed, FuelEvent::EnterAutoStartStop};

FuelPage nextPage(FuelPage from, Step step) {
    return neighbour(from, step, FuelPage::AutoStartStop);
}

void enterPage(FuelPage page) {
    state.page = page;
    SetLastFuelPage(page);
    SendLastScreenFrame();
    UpdateFuelPage(page);
}

void enterShown() {
    state.shown = true;
    if (isAvailable(GetLastFuelPage())) {
        enterPage(GetLastFuelPage());
    } else if (IsAnyFuelPageAvailable()) {
        // Down from AutoStartStop (3) wraps to (3 + 1) % 4 = 0, so Economy, History and
        // AverageSpeed are tried in turn. If none of them is there, the search returns
        // AutoStartStop, which must then be the available one.
        enterPage(nextPage(FuelPage::AutoStartStop, Step::Down)); // the first that there is
    } else {
        hmi_system_model_event_5(LeftPage::MainMenu);
    }
}

void turnPage(FuelPage from, Step step) {
    // A lone page is its own neighbour; then no transition is left waiting for a later redraw.
    if (const FuelPage page = nextPage(from, step); page != from) {
        SetFuelPageRequest(step == Step::Up ? tHmiPageAnim::Up : tHmiPageAnim::Down);
        hmi_economy_model_event(kEnterEvents[static_cast<std::size_t>(page)]);
    }
}

void hmi_economy_model_page_region(FuelEvent event) {
    if (!state.page) {
        return;
    }
    switch (event) {
    case FuelEvent::UpPressed: turnPage(*state.page, Step::Up); break;
    case FuelEvent::DownPressed: turnPage(*state.page, Step::Down); break;
    case FuelEvent::EnterEconomy: enterPage(FuelPage::Economy); break;
    case FuelEvent::EnterHistory: enterPage(FuelPage::History); break;
    case FuelEvent::EnterAverageSpeed: enterPage(FuelPage::AverageSpeed); break;
    case FuelEvent::EnterAutoStartStop: enterPage(FuelPage::AutoStartStop); break;
    case FuelEvent::OdometerChanged:
    case FuelEvent::DataChanged:
    case FuelEvent::LanguageChanged: UpdateFuelPage(*state.page); break;
    default: break;
    }
}

bool canReset(std::optional<FuelPage> page) { return page && page != FuelPage::AutoStartStop; }

// Up and Down still turn pages during a hold, so the reset goes to the page where Ok went down.
// AutoStartStop is remembered too, but starts neither timer nor progress.
void beginHold() {
    state.heldPage = state.page;
    if (canReset(state.heldPage)) {
        HmiTimerStartOneShot(HmiTimerSlot::FuelReset, kResetHoldMs);
        HmiViewFuelProgressStart(kResetHoldMs);
    }
}

// Serves both a release and an elapsed hold. The held page is needed until here and is cleared
// when HoldEnded arrives, so a release that follows a reset does nothing.
void endHold() {
    if (canReset(state.heldPage)) {
        HmiTimerCancel(HmiTimerSlot::FuelReset);
        HmiViewFuelBottomShow();
    }
    hmi_economy_model_event(FuelEvent::HoldEnded);
}

void holdingReset(FuelEvent event, FuelPage heldPage) {
    switch (event) {
    case FuelEvent::HoldElapsed:
        if (canReset(heldPage)) {
            SendFuelResetCmd(heldPage);
            endHold();
        }
        break;
    case FuelEvent::OkReleased: endHold(); break;
    case FuelEvent::HoldEnded: state.heldPage.reset(); break;
    default: break;
    }
}

void resetRegion(FuelEvent event) {
    if (state.heldPage) {
        holdingReset(event, *state.heldPage);
    } else if (event == FuelEvent::OkPressed) {
        beginHold();
    }
}

// Left is passed over during a hold: it goes on to the two regions, and neither acts on it.
void shown(FuelEvent event) {
    if (event == FuelEvent::Hide) {
        SetFuelPageRequest(tHmiPageAnim::Jump);
        state = {};
    } else if (event == FuelEvent::LeftPressed && !state.heldPage) {
        returnToMainMenu();
    } else {
        hmi_economy_model_page_region(event);
        resetRegion(event);
    }
}

void hmi_economy_model_during_run(FuelEvent event) {
    if (state.shown) {
        shown(event);
    } else if (event == FuelEvent::Show) {
        enterShown();
    }
}

FuelEvent hmi_economy_model_current_event = FuelEvent::None;
Chart<FuelEvent> chart{hmi_economy_model_current_event, [] {}, hmi_economy_model_during_run};

} // namespace

void hmi_economy_model_reset_event() { chart.resetEvent(); }

void hmi_economy_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_economy_model_gateway() { chart.gateway(); }

void hmi_economy_model_event(FuelEvent event) { chart.broadcast(event); }

void hmi_economy_model_enter(Button button, ButtonAction action) {
    chart.direct(buttonEvent(kStandardButtons<FuelEvent>, button, action),
                 hmi_economy_model_during_run);
}

// Also true while Ok is held on AutoStartStop, where no timer runs.
bool hmi_economy_model_is_reset_pending() { return state.heldPage.has_value(); }

void HmiFuelTimerExpired() { chart.broadcast(FuelEvent::HoldElapsed); }

void RefreshFuelPages() { chart.direct(FuelEvent::DataChanged, hmi_economy_model_page_region); }
