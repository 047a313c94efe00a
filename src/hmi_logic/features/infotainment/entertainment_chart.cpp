/*
 * Runs the entertainment screen as a chart with two regions, one for the page and one for the
 * popup over it, which act while the chart is on. New data first updates the pending requests,
 * then passes through the page region and the popup region. The popup region opens, changes or
 * closes the popup to match the requests. While a popup is open, the page ignores new data;
 * closing it broadcasts PopupsCleared, on which the page catches up. Buttons go to one region
 * alone, the popup's if one is open.
 */
#include "hmi_logic/features/infotainment/entertainment_chart.h"

#include "display/hmi_view/screens/info_popup_view.h"
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/features/infotainment/entertainment_commands.h"
#include "hmi_logic/features/infotainment/entertainment_menu.h"
#include "hmi_logic/features/infotainment/entertainment_pages.h"
#include "hmi_logic/features/infotainment/list_browser.h"
#include "hmi_logic/features/infotainment/page_parts.h"

using namespace infotainment;

namespace {

using enum EntertainmentEvent;

constexpr u32 kCdPopupMs = 3000;

// Also the bits of the pending requests.
enum class Popup : u8 { Closed = 0, CdUnreadable = 1, PleaseWait = 2 };

// When the chart is off, page is None and popup is Closed, but pending requests remain.
// cancelArmed lets OK cancel a wait once. While coveredByCall is set, a popup can be open without
// being drawn.
struct State {
    bool on = false;
    EntPage page = EntPage::None;
    Popup popup = Popup::Closed;
    bool cancelArmed = false;
    bool coveredByCall = false;
    u8 pending = 0;
    u8 lastCdStatus = 0;
};

State state;
// Set when the user cancels a wait. The menu reads it once the popups are gone, to return to the
// source.
bool bEntPleaseWaitCancel = false;

void EntPendingSet(Popup popup) { state.pending |= static_cast<u8>(popup); }

// The complement is computed as an int, so it is cut back to u8 before the and: 3 without
// PleaseWait leaves 1.
void EntPendingClear(Popup popup) { state.pending &= static_cast<u8>(~static_cast<u8>(popup)); }

// The CD's popup goes first when both bits are set. Without its bit the value is 0 or 2, each of
// which is a Popup.
Popup EntPendingQuery() {
    const bool cd = (state.pending & static_cast<u8>(Popup::CdUnreadable)) != 0;
    return cd ? Popup::CdUnreadable : Popup{state.pending};
}

bool isCancelArmed() { return state.popup == Popup::PleaseWait && state.cancelArmed; }

// A request arises when the status goes from 0 to 1, so a disc that stays unreadable does not
// bring the popup back after it has elapsed. While that popup is open a status of 0 does not
// withdraw it, and it runs its full time.
void updateCdRequest() {
    if (state.popup != Popup::CdUnreadable && u8CDUnableToReadStatus == 0) {
        EntPendingClear(Popup::CdUnreadable);
    } else if (state.lastCdStatus == 0 && u8CDUnableToReadStatus == 1) {
        EntPendingSet(Popup::CdUnreadable);
    }
    state.lastCdStatus = u8CDUnableToReadStatus;
}

void EntUpdatePendingRequests() {
    if (!isIgnitionOn()) {
        state.pending = 0;
        // Forgetting the status lets a disc that is still unreadable raise its popup again after
        // the next ignition on.
        state.lastCdStatus = 0;
        return;
    }
    updateCdRequest();
    if (state.on && u8InfotainCommLost != 1 && mediaWait() == MediaWait::Busy) {
        EntPendingSet(Popup::PleaseWait);
        return;
    }
    EntPendingClear(Popup::PleaseWait);
    // Still armed means that the user has not cancelled, so a wait that was given up leaves the
    // screen. After a cancel, the menu turns back to the source instead.
    if (isCancelArmed() && mediaWait() == MediaWait::GivenUp) {
        leaveForMenu();
    }
}

// Sets the page to None and tests the one it replaced.
void leavePage() {
    if (std::exchange(state.page, EntPage::None) == EntPage::MediaUnusable) {
        InfotainSendListClear();
    }
}

void enterPage(EntPage page) {
    state.page = page;
    if (const SourcePage* source = sourcePage(page)) {
        source->show();
    } else if (page == EntPage::Menu) {
        InfotainListRequest(ListRequest::Entertainment);
        EntMenuInit();
        EntMenuShow();
    } else {
        leaveForMenu();
    }
}

// Also serves to draw the same page afresh. Clearing the flag first makes a cancel count for one
// change of page.
void changePage() {
    bEntPleaseWaitCancel = false;
    leavePage();
    enterPage(EntSourceId());
}

void turnTo(u8 rememberedPage) {
    // Remembered before the event goes out, because changePage then asks EntSourceId which page to
    // enter.
    SetInfotainLastEntertainmentPage(rememberedPage);
    hmi_ent_model_event(PageRequested);
}

void onSource(const SourcePage& page, EntertainmentEvent event) {
    switch (event) {
    case LeftPressed: leaveForMenu(); break;
    case RightPressed:
        if (page.opensMenu) {
            turnTo(kEntMenuRemembered);
        }
        break;
    case UpPressed:
    case DownPressed:
        if (page.tunes) {
            EntSendCmd(event == UpPressed ? EntCommand::TuneUp : EntCommand::TuneDown);
        }
        break;
    case DataReceived:
    case PopupsCleared: // what has changed under the popup was not drawn
        if (page.followsData) {
            page.show();
        }
        break;
    case LanguageChanged: page.show(); break;
    default: break;
    }
}

void inMenu(EntertainmentEvent event) {
    switch (event) {
    case LeftPressed:
        if (EntMenuOptionIsFirst()) {
            turnTo(kEntSourceRemembered);
        } else {
            EntMenuOptionPrev();
        }
        break;
    case RightPressed: EntMenuOptionNext(); break;
    case OkPressed: EntMenuSelect(); break;
    case UpPressed: EntMenuUp(); break;
    case DownPressed: EntMenuDown(); break;
    case DataReceived: EntMenuRefreshReset(); break;
    case LanguageChanged: EntMenuShow(); break;
    case CommandComplete: turnTo(kEntSourceRemembered); break;
    case PopupsCleared:
        if (bEntPleaseWaitCancel) {
            turnTo(kEntSourceRemembered);
        }
        break;
    case ListReceived: EntMenuRefreshKeep(); break;
    default: break;
    }
}

void pageRegion(EntertainmentEvent event) {
    // These two events can reveal a different source. They are held back while a popup is open;
    // PopupsCleared makes up for it later.
    const bool reevaluate = event == DataReceived || event == PopupsCleared;
    if (!state.on || (reevaluate && state.popup != Popup::Closed)) {
        return;
    }
    if (event == PageRequested || (reevaluate && EntSourceId() != state.page)) {
        changePage();
    } else if (const SourcePage* source = sourcePage(state.page)) {
        onSource(*source, event);
    } else {
        inMenu(event);
    }
}

void drawPopup() {
    if (state.coveredByCall) {
        return;
    }
    if (state.popup == Popup::CdUnreadable) {
        tInfoPopup popup{.mode = InfotainmentMode::Entertainment,
                         .headline = HmiTextGet(Text::SourceCd)};
        popup.lines[0] = HmiTextGet(Text::CdUnreadable);
        HmiViewInfoPopupLinesShow(popup);
    } else if (state.popup == Popup::PleaseWait) {
        HmiViewInfoPopupWaitShow(HmiTextGet(Text::InfotainmentWait));
    }
}

// The CD's popup gets its full time whenever it comes into view.
void presentPopup() {
    drawPopup();
    if (state.popup == Popup::CdUnreadable && !state.coveredByCall) {
        HmiTimeoutStart(HmiTimeoutId::EntertainmentPopup, kCdPopupMs);
    }
}

void enterPopup(Popup popup) {
    state.popup = popup;
    if (popup == Popup::PleaseWait) {
        bEntPleaseWaitCancel = false;
        state.cancelArmed = true;
    }
    presentPopup();
}

void followRequests() {
    // Sets the new popup before any event goes out: pageRegion would ignore PopupsCleared if
    // state.popup were not yet Closed. One popup can follow another directly, in which case the
    // page is not told.
    enterPopup(EntPendingQuery());
    if (state.popup == Popup::Closed) {
        hmi_ent_model_event(PopupsCleared);
        HmiViewInfoPopupHide();
    }
}

void popupRegion(EntertainmentEvent event) {
    const bool reevaluate = event == DataReceived || event == RequestsChanged || event == Uncovered;
    if (!state.on) {
        return;
    }
    // Under a call the popup stays as it is, and Uncovered compares it with the requests again. If
    // nothing has changed, the branch below draws it anew.
    if (reevaluate && !state.coveredByCall && EntPendingQuery() != state.popup) {
        followRequests();
    } else if (event == Uncovered) {
        presentPopup();
    } else if (event == LanguageChanged) {
        // Draws without presentPopup, so that a change of language does not restart the CD popup's
        // time.
        drawPopup();
    } else if (event == Covered) {
        // Keeps the popup from elapsing unseen.
        HmiTimeoutStop(HmiTimeoutId::EntertainmentPopup);
    } else if (event == PopupElapsed && state.popup == Popup::CdUnreadable) {
        EntPendingClear(Popup::CdUnreadable);
        hmi_ent_model_event(RequestsChanged);
    } else if (event == OkPressed && isCancelArmed()) {
        state.cancelArmed = false;
        bEntPleaseWaitCancel = true;
        EntSendPleaseWaitCancel();
    }
}

void enterOn() {
    state.on = true;
    enterPage(EntSourceId());
    // enterPage can end in leaveForMenu, so the chart may no longer be on; a popup must not open
    // then.
    if (state.on) {
        enterPopup(EntPendingQuery());
    }
}

void leaveOn() {
    // A popup under a call was not drawn, so there is nothing to hide. If the chart is already
    // off, this and leavePage have no effect.
    if (std::exchange(state.popup, Popup::Closed) != Popup::Closed && !state.coveredByCall) {
        HmiViewInfoPopupHide();
    }
    leavePage();
    state.on = false;
}

void hmi_ent_model_during_run(EntertainmentEvent event) {
    if (event == DataReceived) {
        // Comes before the regions, so that popupRegion acts on the new requests within the same
        // event.
        EntUpdatePendingRequests();
    }
    if (event == Show && !state.on) {
        enterOn();
    } else if (event == Hide) {
        leaveOn();
    } else {
        pageRegion(event);
        popupRegion(event);
    }
}

EntertainmentEvent hmi_ent_model_current_event = None;
Chart<EntertainmentEvent> chart{hmi_ent_model_current_event, [] {}, hmi_ent_model_during_run};

} // namespace

void hmi_ent_model_reset_event() { chart.resetEvent(); }

void hmi_ent_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_ent_model_gateway() { chart.gateway(); }

void hmi_ent_model_event(EntertainmentEvent event) { chart.broadcast(event); }

void hmi_ent_model_list_event(InfotainListType type) {
    if (type == InfotainListType::Entertainment) {
        // Goes to the page region alone, and since it is not one of the events held back there,
        // the menu takes in a list even under a popup.
        chart.direct(ListReceived, pageRegion);
    }
}

void hmi_ent_model_button_event(Button button, ButtonAction action) {
    // With a popup open the arrows do nothing, and OK can cancel a wait.
    chart.direct(buttonEvent(kStandardButtons<EntertainmentEvent>, button, action),
                 hmi_ent_model_has_content() ? popupRegion : pageRegion);
}

void hmi_ent_model_set_visible(bool callPopupShown) {
    // Set before the event, because popupRegion tests the flag while handling it.
    state.coveredByCall = callPopupShown;
    chart.broadcast(callPopupShown ? Covered : Uncovered);
}

// Returns whether the timeout was this chart's own.
bool hmi_ent_model_timer_expired(HmiTimeoutId id) {
    if (id != HmiTimeoutId::EntertainmentPopup) {
        return false;
    }
    chart.direct(PopupElapsed, hmi_ent_model_during_run);
    return true;
}

bool hmi_ent_model_has_content() { return state.popup != Popup::Closed; }
