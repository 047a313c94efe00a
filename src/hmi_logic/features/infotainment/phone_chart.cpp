/*
 * Decides what the phone area shows and routes events to it. The status and mute functions first
 * store the new value in the shared state, then raise an event; hmi_phone_model_during_run takes
 * the broadcast ones and passes them to the current area. Entering an area draws its page; after
 * that the call page is handled here and the lists in the phone list region. Status and mute are
 * stored even while the chart is hidden, so a call page opened later starts from them.
 */
#include "hmi_logic/features/infotainment/phone_chart.h"

#include "hmi_logic/core/chart.h"
#include "hmi_logic/features/infotainment/call_page.h"
#include "hmi_logic/features/infotainment/page_parts.h"
#include "hmi_logic/features/infotainment/phone_list_region.h"
#include "hmi_logic/features/infotainment/phone_popups.h"

using namespace infotainment;

namespace {

using enum PhoneEvent;

constexpr u32 kCallEndedPopupMs = 3000;

enum class Area : u8 { Hidden = 0, LinkLost = 1, NoPhone = 2, Lists = 3, Call = 4 };

struct State {
    Area area = Area::Hidden;
    bool buttonsBlocked = false;
    PhoneStatus status = PhoneStatus::Idle;
    bool muted = false;
    u8 callCount = 0;
    CallAction highlighted = CallAction::End;
};

State state;

// A lost link outranks the phone's status. Dialling still counts as the lists, because the popup
// of the dialled number belongs to them.
Area PhnAreaState() {
    if (u8InfotainCommLost == 1) {
        return Area::LinkLost;
    }
    switch (phoneStatus()) {
    case PhoneStatus::NoPhone: return Area::NoPhone;
    case PhoneStatus::Idle:
    case PhoneStatus::Dialling: return Area::Lists;
    default: return Area::Call;
    }
}

void showTrouble(Text message) {
    showMessage(InfotainmentMode::Phone, HmiTextGet(Text::MenuPhone), message);
}

// Hold outranks mute: a muted call on hold gets the OnHold menu.
CallMenu callMenu() {
    if (state.status == PhoneStatus::CallOnHold) {
        return CallMenu::OnHold;
    }
    return state.muted ? CallMenu::Muted : CallMenu::Talking;
}

void highlight(CallAction action) {
    state.highlighted = action;
    PhnShowActiveCall(action, callMenu());
}

void enterCallPage() {
    if (state.status == PhoneStatus::NoPhone) {
        showTrouble(Text::PhoneNotConnected);
    } else {
        // The menu may have changed with the status or the mute, so the old highlight goes through
        // carriedOver instead of being used as it is.
        highlight(carriedOver(state.highlighted, callMenu()));
    }
}

void callMenuButtons(PhoneEvent event) {
    if (event == UpPressed || event == DownPressed) {
        highlight(nextAction(state.highlighted, callMenu(), event == DownPressed));
    } else if (event == OkPressed) {
        PhnSendActiveCallCmd(state.highlighted);
        // Ending one of two calls brings the other to the front.
        if (state.highlighted == CallAction::End && callMenu() == CallMenu::Talking &&
            state.status == PhoneStatus::TwoCalls) {
            PhnSwapCallerIds(kCallsSwitched);
        }
    }
}

void callPage(PhoneEvent event) {
    switch (event) {
    case LeftPressed: leaveForMenu(); break;
    case SecondCallTaken: PhnSwapCallerIds(kCallsSwitched); break;
    case PhoneGone:
    case CallConnected:
    case CallHeld:
    case CallOnHandset:
    case ConferenceBegun:
    case Unmuted:
    case Muted:
    case CallerIdsChanged: enterCallPage(); break;
    default:
        // Without a phone the page holds just the message, so up, down and OK are ignored.
        if (state.status != PhoneStatus::NoPhone) {
            callMenuButtons(event);
        }
        break;
    }
}

void enterArea(Area area) {
    // Runs on re-entry too, so entering Lists again starts over at the root list. It has to come
    // before enterPhoneLists, whose state it would otherwise wipe.
    leavePhoneLists();
    state.area = area;
    switch (area) {
    case Area::Hidden: break;
    case Area::LinkLost: showTrouble(Text::InfotainmentLinkLost); break;
    case Area::NoPhone: showTrouble(Text::PhoneNotConnected); break;
    case Area::Lists: enterPhoneLists(); break;
    case Area::Call: enterCallPage(); break;
    }
}

void shown(PhoneEvent event) {
    switch (event) {
    case Hide: enterArea(Area::Hidden); break;
    case Redraw:
    case NetworkChanged:
    case LinkChanged:
    case BecameIdle:
    case StatusChanged: enterArea(PhnAreaState()); break;
    default:
        if (state.area == Area::Lists) {
            phoneLists(event);
        } else if (state.area == Area::Call) {
            callPage(event);
        } else if (event == LeftPressed) {
            leaveForMenu();
        }
        break;
    }
}

void hmi_phone_model_during_run(PhoneEvent event) {
    // Comes before the test for Hidden, so a popup goes down even after the chart has left the
    // screen. One timer serves both popups.
    if (event == PopupElapsed) {
        hideIfShown(PhonePopup::CallEnded);
        hideIfShown(PhonePopup::Dialling);
        state.buttonsBlocked = false;
    } else if (state.area != Area::Hidden) {
        shown(event);
    } else if (event == Show) {
        state.buttonsBlocked = false;
        enterArea(PhnAreaState());
    }
}

PhoneEvent statusEvent(PhoneStatus status) {
    // Has to come first: from the lists, the next test would turn Dialling into StatusChanged, and
    // re-entering the lists would wipe the request that the dial popup depends on.
    if (status == PhoneStatus::Dialling) {
        return Dialling;
    }
    // A phone may also connect in the middle of a call.
    if (status != PhoneStatus::Idle && (state.area == Area::Lists || state.area == Area::NoPhone)) {
        return StatusChanged;
    }
    switch (status) {
    case PhoneStatus::NoPhone: return PhoneGone;
    case PhoneStatus::InCall: return CallConnected;
    case PhoneStatus::CallOnHold: return CallHeld;
    case PhoneStatus::TwoCalls: return SecondCallTaken;
    case PhoneStatus::OnHandset: return CallOnHandset;
    case PhoneStatus::Conference: return ConferenceBegun;
    default: break;
    }
    // DiallingEnded takes down the popup and leaves the number list in place.
    if (isDialPopupShown()) {
        return DiallingEnded;
    }
    // Idle while the number list is open raises nothing, since BecameIdle would throw the driver
    // back to the root list.
    return status == PhoneStatus::Idle && !isNumberListOpen() ? BecameIdle : None;
}

PhoneEvent hmi_phone_model_current_event = None;
Chart<PhoneEvent> chart{hmi_phone_model_current_event, [] {}, hmi_phone_model_during_run};

} // namespace

void hmi_phone_model_reset_event() { chart.resetEvent(); }

void hmi_phone_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_phone_model_gateway() { chart.gateway(); }

void hmi_phone_model_event(PhoneEvent event) { chart.broadcast(event); }

void hmi_phone_model_button_event(Button button, ButtonAction action) {
    // The block holds just while the call-ended popup is up; if that goes early, the buttons work
    // even though the flag is still set.
    if (!state.buttonsBlocked || !isShown(PhonePopup::CallEnded)) {
        chart.broadcast(buttonEvent(kStandardButtons<PhoneEvent>, button, action));
    }
}

void hmi_phone_model_status_event(u8 status) {
    state.status = PhoneStatus{status};
    chart.broadcast(statusEvent(state.status));
}

void hmi_phone_model_call_event(u8 mute) {
    state.muted = mute == 1;
    chart.broadcast(state.muted ? Muted : Unmuted);
}

void hmi_phone_model_await_event(u8 await) {
    // Must be asked before the broadcast, as MediaWaitOver closes the wait popup. Once the chart
    // is hidden, the event that follows has no effect.
    if (MediaWait{await} == MediaWait::GivenUp && isWaitCancelArmed()) {
        leaveForMenu();
    }
    chart.broadcast(MediaWait{await} == MediaWait::Busy ? MediaBusy : MediaWaitOver);
}

void hmi_phone_model_list_event(InfotainListType type) {
    if (type == InfotainListType::Phone) {
        chart.direct(RootListReceived, phoneLists);
    } else if (type == InfotainListType::PhoneNumbers) {
        chart.direct(NumberListReceived, phoneLists);
    }
}

void hmi_phone_model_area_event() {
    if (state.area == Area::Lists) {
        // The lists are redrawn in place; Redraw would re-enter them and lose the open list.
        chart.direct(isDialPopupShown() ? RedrawDialPopup : RedrawLists, phoneLists);
    } else {
        chart.broadcast(Redraw);
    }
}

bool hmi_phone_model_timer_expired(HmiTimeoutId id) {
    switch (id) {
    case HmiTimeoutId::CallEndedPopup: chart.broadcast(PopupElapsed); return true;
    case HmiTimeoutId::ListRequest: chart.direct(ListTimedOut, phoneLists); return true;
    default: return false;
    }
}

// Compares with the previous count, so the result is worked out before that count is overwritten
// and the conference flag cleared. Going from 2 calls to 1 counts as an ended call outside a
// conference, but not within one.
void PhnSetConferenceState(u8 callCount) {
    // A conference has ended only when the last of its calls has.
    const bool ended = bPhnConferenceCallFlag ? callCount == 0 : callCount < state.callCount;
    state.callCount = callCount;
    if (callCount == 0) {
        bPhnConferenceCallFlag = false;
    }
    // The buttons are held back only while the popup is there to say why.
    if (ended && state.area != Area::Hidden && PhnShowCallEndedPopup(bPhnLastCallConferenceFlag)) {
        HmiTimeoutStart(HmiTimeoutId::CallEndedPopup, kCallEndedPopupMs);
        state.buttonsBlocked = true;
    }
}
