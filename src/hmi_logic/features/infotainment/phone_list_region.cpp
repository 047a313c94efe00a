/*
 * Runs two small state machines side by side: one for the list being awaited or browsed, one for
 * the popup of a dialled number. A list is requested first and browsed once its arrival or a
 * timeout comes; meanwhile the wait popup may open and be cancelled. OK on a number marks a dial
 * request, which lets a following Dialling event open the dial popup. Both share one state, which
 * is reset on leaving the lists.
 */
#include "hmi_logic/features/infotainment/phone_list_region.h"

#include <utility>

#include "hmi_logic/features/infotainment/call_page.h"
#include "hmi_logic/features/infotainment/list_browser.h"
#include "hmi_logic/features/infotainment/page_parts.h"
#include "hmi_logic/features/infotainment/phone_lists.h"
#include "hmi_logic/features/infotainment/phone_popups.h"
#include "infrastructure/sbus/send.h"

namespace infotainment {
namespace {

using enum PhoneEvent;

constexpr u32 kDialPopupLingerMs = 50;

// Armed means the popup is up and OK cancels; Cancelled means the cancel has been sent but the
// wait is not over yet.
enum class WaitPopup : u8 { Closed, Armed, Cancelled };

struct State {
    bool entered = false;
    PhoneList list = PhoneList::Root;
    bool arrived = false;
    WaitPopup waitPopup = WaitPopup::Closed;
    bool dialRequested = false;
    bool dialPopup = false;
};

State state;

void PhnSendPleaseWaitCancel() { sbus::send(Signal::PhonePleaseWaitCancelCmd, 0); }

void closeWaitPopup() {
    if (std::exchange(state.waitPopup, WaitPopup::Closed) != WaitPopup::Closed) {
        hideIfShown(PhonePopup::Wait);
    }
}

void closeDialPopup() {
    if (std::exchange(state.dialPopup, false)) {
        state.dialRequested = false;
        // The popup stays up until this timer runs out, but dialPopup is already false, so the
        // list has the buttons again.
        HmiTimeoutStart(HmiTimeoutId::CallEndedPopup, kDialPopupLingerMs);
    }
}

// Sends no request itself: returnToRoot does so right after, and for the numbers PhnListSelect has
// done so before.
void await(PhoneList list) {
    closeWaitPopup();
    state.list = list;
    state.arrived = false;
}

void returnToRoot() {
    await(PhoneList::Root);
    InfotainListRequest(ListRequest::Phone);
}

void showList() {
    closeWaitPopup();
    state.arrived = true;
    PhnListReset(state.list);
    PhnListFill();
}

PhoneEvent arrivalOf(PhoneList list) {
    return list == PhoneList::Root ? RootListReceived : NumberListReceived;
}

// An uncancelled wait just loses its popup, and the list is still awaited. After a cancel, waiting
// for the root list ends in the menu, and waiting for the numbers ends in a new request for the
// root list.
void waitOver() {
    if (state.waitPopup != WaitPopup::Cancelled) {
        closeWaitPopup();
    } else if (state.list == PhoneList::Root) {
        leaveForMenu();
    } else {
        returnToRoot();
    }
}

void waiting(PhoneEvent event) {
    if (event == arrivalOf(state.list)) {
        showList();
    } else if (event == ListTimedOut) {
        // Clearing comes first, as showList takes the entry count from the browser. If the window
        // is then empty, a late arrival can still fill it through PhnListOpen.
        InfotainListBrowserClear();
        showList();
    } else if (event == MediaBusy && state.waitPopup == WaitPopup::Closed) {
        state.waitPopup = WaitPopup::Armed;
        PhnShowWaitPopup();
    } else if (event == MediaWaitOver) {
        waitOver();
    } else if (event == OkPressed && state.waitPopup == WaitPopup::Armed) {
        state.waitPopup = WaitPopup::Cancelled;
        PhnSendPleaseWaitCancel();
    } else if (event == RedrawLists && state.waitPopup != WaitPopup::Closed) {
        PhnShowWaitPopup();
    }
}

void rootButtons(PhoneEvent event) {
    if (event == LeftPressed) {
        leaveForMenu();
    } else if ((event == OkPressed || event == RightPressed) && PhnListSelect()) {
        await(PhoneList::Numbers);
    }
}

void numberButtons(PhoneEvent event) {
    if (event == LeftHeld) {
        leaveForMenu();
    } else if (event == OkPressed) {
        PhnListSelect();
        state.dialRequested = true;
    }
}

void browsing(PhoneEvent event) {
    if (event == RedrawLists) {
        PhnListFill();
    } else if (event == arrivalOf(state.list)) {
        PhnListOpen(state.list);
    } else if (state.dialPopup) {
        return; // it has the buttons
    } else if (event == UpPressed) {
        PhnListUp();
    } else if (event == DownPressed) {
        PhnListDown();
    } else if (state.list == PhoneList::Root) {
        rootButtons(event);
    } else {
        numberButtons(event);
    }
}

void listRegion(PhoneEvent event) {
    // On the release, since holding the button leaves the phone altogether.
    if (event == LeftReleased && state.list == PhoneList::Numbers && !state.dialPopup) {
        returnToRoot();
    } else if (state.arrived) {
        browsing(event);
    } else {
        waiting(event);
    }
}

void dialPopupRegion(PhoneEvent event) {
    if (!state.dialPopup) {
        if (event == Dialling && state.dialRequested) {
            state.dialPopup = true;
            PhnShowDialPopup();
        }
    } else if (event == CallerIdsChanged || event == RedrawDialPopup || event == Dialling) {
        PhnShowDialPopup();
    } else if (event == OkPressed) {
        PhnSendActiveCallCmd(CallAction::End);
        closeDialPopup();
    } else if (event == DiallingEnded) {
        closeDialPopup();
    }
}

} // namespace

void enterPhoneLists() {
    state.entered = true;
    returnToRoot();
}

void leavePhoneLists() {
    closeDialPopup();
    closeWaitPopup();
    // The two calls above look at the state to see what is open, so the reset comes last.
    state = {};
}

void phoneLists(PhoneEvent event) {
    if (state.entered) {
        // The order matters for OK with the dial popup up: the list ignores it, then the popup
        // ends the call. The other way round, the popup would close first and the same press would
        // reach the number list and dial again.
        listRegion(event);
        dialPopupRegion(event);
    }
}

// True from the moment the numbers are awaited, not just once they are shown.
bool isNumberListOpen() { return state.list == PhoneList::Numbers; }

bool isDialPopupShown() { return state.dialPopup; }

bool isWaitCancelArmed() { return state.waitPopup == WaitPopup::Armed; }

} // namespace infotainment
