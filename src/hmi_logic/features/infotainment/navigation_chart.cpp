/*
 * Runs the navigation pages and the popups over them as two regions that share one state and are
 * driven by events. New data first updates the fault flag and the popup requests; then the page
 * region decides whether another page is due, and the popup region compares the lowest request
 * with the popup shown. The regions tell each other of changes by events: PopupShown and
 * PopupsCleared for the page, RequestsChanged for the popup.
 */
#include "hmi_logic/features/infotainment/navigation_chart.h"

#include "display/hmi_view/screens/info_popup_view.h"
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/features/infotainment/navigation_pages.h"
#include "hmi_logic/features/infotainment/page_parts.h"
#include "infrastructure/sbus/send.h"

using namespace infotainment;

namespace {

using enum NavigationEvent;

constexpr u32 kFaultPageMs = 3000;
constexpr u32 kDestinationPopupMs = 3000;

// The values of the navigation page memory.
constexpr u8 kGuidanceRemembered = 0;
constexpr u8 kRouteMenuRemembered = 1;

// The values of u8NavBase; any other stands for the compass.
constexpr u8 kNotGuiding = 1;
constexpr u8 kGuiding = 2;

enum class Page : u8 {
    LinkLost = 1,
    Fault = 2,
    WaypointMenu = 3,
    RouteMenu = 4,
    Guidance = 5,
    NoGuidance = 6,
    Compass = 7,
};

// Also the bits of u8PopupStatus. The lowest one set is shown.
enum class Popup : u8 { Closed = 0, DestinationReached = 2, CancelRoute = 4, CancelWaypoint = 8 };

struct State {
    bool on = false;
    Page page = Page::Compass;
    CancelTarget menuLine = CancelTarget::Route;
    Popup popup = Popup::Closed;
    bool yesHighlighted = true;
    bool coveredByCall = false;
};

State state;
// The requests, of which several may wait at once; state.popup is the one being shown. With 12
// set, CancelRoute (4) comes first, and CancelWaypoint (8) once that is cleared.
u8 u8PopupStatus = 0;
// Says that the fault page is due, not that the fault is present: it is cleared when the page's
// time is over, even if u8NavFault is still 1.
bool bNavFaultActive = false;
u8 u8NavFaultLast = 0;

void NavSendRepeatCmd() {
    if (NavRepeatAllowed()) {
        sbus::send(Signal::NavRepeatCmd, 0);
    }
}

void NavSendCancelRouteCmd() { sbus::send(Signal::NavCancelRouteCmd, 0); }

void NavSendCancelWaypointCmd() { sbus::send(Signal::NavCancelWaypointCmd, 0); }

void NavPopupSet(Popup popup) { u8PopupStatus |= static_cast<u8>(popup); }

void NavPopupClear(Popup popup) { u8PopupStatus &= static_cast<u8>(~static_cast<u8>(popup)); }

Popup NavPopupQuery() {
    for (const Popup popup :
         {Popup::DestinationReached, Popup::CancelRoute, Popup::CancelWaypoint}) {
        if ((u8PopupStatus & static_cast<u8>(popup)) != 0) {
            return popup;
        }
    }
    return Popup::Closed;
}

// Only a change from 0 to 1 raises the flag, so a lasting fault does not bring its page back again
// and again. While the pages are on, a fault that ends early leaves the flag alone, and the page
// runs out its time.
void NavUpdateFault() {
    if (!isIgnitionOn() || (u8NavFault == 0 && !state.on)) {
        bNavFaultActive = false;
    } else if (u8NavFault == 1 && u8NavFaultLast == 0) {
        bNavFaultActive = true;
    }
    u8NavFaultLast = u8NavFault;
}

void NavUpdatePopups() {
    if (!isIgnitionOn()) {
        u8PopupStatus = 0;
        return;
    }
    // The exchange comes first so that the arrival is used up even while the pages are off;
    // otherwise it would still be waiting when they are next on.
    if (std::exchange(bNavReached, false) && state.on) {
        NavPopupSet(Popup::DestinationReached);
    }
    const bool routeGone = u8InfotainCommLost == 1 || bNavFaultActive || u8NavRoute == 0;
    if (routeGone) {
        NavPopupClear(Popup::CancelRoute);
    }
    if (routeGone || u8NavWaypoints == 0) {
        NavPopupClear(Popup::CancelWaypoint);
    }
}

// Also forgets a route menu that no longer has a route.
Page NavPageId() {
    if (GetInfotainLastNavPage() != kGuidanceRemembered && (u8NavRoute == 0 || u8NavFault == 1)) {
        SendInfotainLastScreenFrame(kGuidanceRemembered);
    }
    // From here on the order is the priority: lost link, fault, remembered menu, and only then
    // u8NavBase.
    if (u8InfotainCommLost == 1) {
        return Page::LinkLost;
    }
    if (bNavFaultActive) {
        return Page::Fault;
    }
    if (GetInfotainLastNavPage() == kRouteMenuRemembered) {
        // Just one waypoint, no more and no fewer, gives the menu its second line.
        return u8NavWaypoints == 1 ? Page::WaypointMenu : Page::RouteMenu;
    }
    if (u8NavBase == kGuiding) {
        return Page::Guidance;
    }
    return u8NavBase == kNotGuiding ? Page::NoGuidance : Page::Compass;
}

void showTrouble(Text message) {
    showMessage(InfotainmentMode::Navigation, HmiTextGet(Text::MenuNavigation), message);
}

void drawPage() {
    switch (state.page) {
    case Page::LinkLost: showTrouble(Text::InfotainmentLinkLost); break;
    case Page::Fault: showTrouble(Text::NavFault); break;
    case Page::WaypointMenu:
    case Page::RouteMenu: showRouteMenu(state.page == Page::WaypointMenu, state.menuLine); break;
    case Page::Guidance: NavShowTurnByTurn(); break;
    case Page::NoGuidance: showNoGuidance(); break;
    case Page::Compass: showCompass(); break;
    }
}

void enterPage(Page page) {
    state.page = page;
    state.menuLine = CancelTarget::Route;
    drawPage();
    if (page == Page::Fault) {
        HmiTimeoutStart(HmiTimeoutId::NavigationFault, kFaultPageMs);
    }
}

void turnTo(u8 rememberedPage) {
    // The memory is set first, because NavPageId chooses the page from it. A lost link or an
    // active fault still wins over the page asked for.
    SendInfotainLastScreenFrame(rememberedPage);
    enterPage(NavPageId());
}

// The fault's time runs only while no popup covers the page.
void onFault(NavigationEvent event) {
    switch (event) {
    case LeftPressed:
        bNavFaultActive = false;
        HmiTimeoutStop(HmiTimeoutId::NavigationFault);
        leaveForMenu();
        break;
    case FaultElapsed:
        // Must be cleared first, or NavPageId would give the fault page again.
        bNavFaultActive = false;
        enterPage(NavPageId());
        break;
    case PopupShown: HmiTimeoutStop(HmiTimeoutId::NavigationFault); break;
    // The time starts afresh, with the full three seconds.
    case PopupsCleared: HmiTimeoutStart(HmiTimeoutId::NavigationFault, kFaultPageMs); break;
    default: break;
    }
}

void inRouteMenu(NavigationEvent event) {
    const bool onRoute = state.menuLine == CancelTarget::Route;
    switch (event) {
    case UpPressed:
    case DownPressed:
        // With two lines, Up and Down both simply swap them. The plain route menu ignores them.
        if (state.page == Page::WaypointMenu) {
            state.menuLine = onRoute ? CancelTarget::Waypoint : CancelTarget::Route;
            drawPage();
        }
        break;
    case OkPressed:
        // Only files the request; the popup region opens the question when RequestsChanged
        // arrives.
        NavPopupSet(onRoute ? Popup::CancelRoute : Popup::CancelWaypoint);
        hmi_nav_model_event(RequestsChanged);
        break;
    case LeftPressed: turnTo(kGuidanceRemembered); break;
    default: break;
    }
}

void onGuidance(NavigationEvent event) {
    switch (event) {
    case OkPressed: NavSendRepeatCmd(); break;
    case RightPressed: turnTo(kRouteMenuRemembered); break;
    case LeftPressed: leaveForMenu(); break;
    case DataReceived: drawPage(); break;
    default: break;
    }
}

void onPage(NavigationEvent event) {
    if (state.page == Page::Fault) {
        onFault(event);
    } else if (state.page == Page::WaypointMenu || state.page == Page::RouteMenu) {
        inRouteMenu(event);
    } else if (state.page == Page::Guidance) {
        onGuidance(event);
    } else if (event == LeftPressed) {
        leaveForMenu();
    } else if (event == DataReceived && state.page == Page::Compass) {
        drawPage();
    }
}

void pageRegion(NavigationEvent event) {
    if (!state.on) {
        return;
    }
    // Under an open popup the page stays as it is, and PopupsCleared has the page due looked up
    // again. An event that changes the page goes no further in this region, since enterPage has
    // already drawn the new one.
    const bool reevaluate =
        (event == DataReceived || event == PopupsCleared) && state.popup == Popup::Closed;
    if (const Page due = reevaluate ? NavPageId() : state.page; due != state.page) {
        enterPage(due);
    } else if (event == LanguageChanged) {
        drawPage();
    } else {
        onPage(event);
    }
}

void drawPopup() {
    if (state.coveredByCall || state.popup == Popup::Closed) {
        return;
    }
    if (state.popup == Popup::DestinationReached) {
        showDestinationReached();
    } else {
        showCancelQuestion(state.popup == Popup::CancelRoute ? CancelTarget::Route
                                                             : CancelTarget::Waypoint,
                           state.yesHighlighted);
    }
}

// The destination's popup gets its full time whenever it comes into view.
void presentPopup() {
    drawPopup();
    if (state.popup == Popup::DestinationReached) {
        HmiTimeoutStart(HmiTimeoutId::DestinationReached, kDestinationPopupMs);
    }
    // Stops the fault page's time, which would otherwise run on under the popup.
    hmi_nav_model_event(PopupShown);
}

void followRequests() {
    state.popup = NavPopupQuery();
    state.yesHighlighted = true;
    if (state.popup == Popup::Closed) {
        // Once no popup is left the route menu is left too, whichever way its question was
        // answered. The memory and state.popup are set before the event, because pageRegion reads
        // both when it looks for the page due.
        SendInfotainLastScreenFrame(kGuidanceRemembered);
        hmi_nav_model_event(PopupsCleared);
        HmiViewInfoPopupHide();
    } else {
        presentPopup();
    }
}

void dismissPopup() {
    // state.popup is left as it is: its difference from the remaining requests is what makes
    // popupRegion show the next popup or close this one.
    NavPopupClear(state.popup);
    hmi_nav_model_event(RequestsChanged);
}

void asking(NavigationEvent event) {
    if (event == UpPressed || event == DownPressed) {
        state.yesHighlighted = !state.yesHighlighted;
        drawPopup();
    } else if (event == OkPressed) {
        // With No highlighted nothing is sent, and the popup just goes.
        if (state.yesHighlighted && state.popup == Popup::CancelRoute) {
            NavSendCancelRouteCmd();
        } else if (state.yesHighlighted) {
            NavSendCancelWaypointCmd();
        }
        dismissPopup();
    }
}

void onPopup(NavigationEvent event) {
    if (event == Uncovered) {
        presentPopup();
    } else if (event == LanguageChanged) {
        drawPopup();
    } else if (state.popup != Popup::DestinationReached) {
        // Buttons matter only to the two questions; the destination's popup goes by its timeout.
        asking(event);
    } else if (event == Covered) {
        HmiTimeoutStop(HmiTimeoutId::DestinationReached);
    } else if (event == DestinationElapsed) {
        dismissPopup();
    }
}

void popupRegion(NavigationEvent event) {
    const bool reevaluate = event == DataReceived || event == RequestsChanged || event == Uncovered;
    // While the call popup covers the area, changed requests wait; Uncovered has them looked at
    // again.
    if (state.on && reevaluate && !state.coveredByCall && NavPopupQuery() != state.popup) {
        followRequests();
    } else if (state.popup != Popup::Closed) {
        onPopup(event);
    }
}

// A popup's request stays, and brings it back with the next data after the page has returned.
void leaveOn() {
    // Under the call popup this chart's own popup is not the one in view, so there is nothing to
    // hide.
    if (std::exchange(state.popup, Popup::Closed) != Popup::Closed && !state.coveredByCall) {
        HmiViewInfoPopupHide();
    }
    state.on = false;
}

void hmi_nav_model_during_run(NavigationEvent event) {
    if (event == DataReceived) {
        // The popups depend on the fault flag, so the fault comes first. Both are brought up to
        // date even while the pages are off.
        NavUpdateFault();
        NavUpdatePopups();
    }
    if (event == Show && !state.on) {
        state.on = true;
        enterPage(NavPageId());
    } else if (event == Hide) {
        leaveOn();
    } else {
        pageRegion(event);
        popupRegion(event);
    }
}

NavigationEvent hmi_nav_model_current_event = None;
Chart<NavigationEvent> chart{hmi_nav_model_current_event, [] {}, hmi_nav_model_during_run};

} // namespace

void hmi_nav_model_reset_event() { chart.resetEvent(); }

void hmi_nav_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_nav_model_gateway() { chart.gateway(); }

void hmi_nav_model_event(NavigationEvent event) { chart.broadcast(event); }

// A popup keeps the buttons from the page beneath it: a press goes to one region, not to both.
void hmi_nav_model_button_event(Button button, ButtonAction action) {
    chart.direct(buttonEvent(kStandardButtons<NavigationEvent>, button, action),
                 hmi_nav_model_has_content() ? popupRegion : pageRegion);
}

void hmi_nav_model_set_visible(bool callPopupShown) {
    // Set before the event, since the popup region reads it when Uncovered arrives and would
    // otherwise draw nothing.
    state.coveredByCall = callPopupShown;
    chart.broadcast(callPopupShown ? Covered : Uncovered);
}

bool hmi_nav_model_timer_expired(HmiTimeoutId id) {
    switch (id) {
    case HmiTimeoutId::NavigationFault: chart.broadcast(FaultElapsed); return true;
    case HmiTimeoutId::DestinationReached: chart.broadcast(DestinationElapsed); return true;
    default: return false;
    }
}

bool hmi_nav_model_has_content() { return state.popup != Popup::Closed; }
