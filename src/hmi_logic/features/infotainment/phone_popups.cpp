/*
 * Puts the phone's popups on the screen and takes them down, with lastShown recording the one that
 * this code last put up. The wait, dialling and call-ended popups must first win the place through
 * claimPlace, while the incoming-call popup takes it without asking. Popups of the other pages do
 * not touch lastShown, so hideIfShown also asks the entertainment and navigation charts before it
 * clears the screen.
 */
#include "hmi_logic/features/infotainment/phone_popups.h"

#include "display/hmi_view/screens/info_popup_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "infrastructure/sbus/send.h"

using namespace infotainment;

namespace {

PhonePopup lastShown = PhonePopup::None;

// A refusal leaves lastShown as it was, so the popup that keeps the place can still be recognised
// and hidden.
bool claimPlace(PhonePopup popup) {
    if (hmi_system_model_is_phone_call_state()) {
        return false;
    }
    lastShown = popup;
    return true;
}

void showCaller(Text headline, CallerSlot slot, Text firstAnswer, Text secondAnswer, u32 selected) {
    const Caller caller = callerIn(slot);
    HmiViewInfoPopupShow({.mode = InfotainmentMode::Phone,
                          .icon = caller.icon,
                          .headline = HmiTextGet(headline),
                          .lines = {caller.text, HmiTextGet(firstAnswer), HmiTextGet(secondAnswer)},
                          .selectedAnswer = selected,
                          .bottom = HmiTextGet(Text::OkToSelect)});
}

} // namespace

void PhnShowCallerIds(CallChoice highlighted, CallerSlot caller) {
    lastShown = PhonePopup::IncomingCall;
    // Answers are counted from 1 here: Accept, whose own value is 0, becomes answer 1 and Reject
    // becomes answer 2.
    showCaller(caller == CallerSlot::Primary ? Text::PhoneIncomingCall : Text::PhoneCallWaiting,
               caller, Text::PhoneAccept, Text::PhoneReject,
               highlighted == CallChoice::Accept ? 1 : 2);
}

void PhnSendIncomingCallCmd(CallChoice choice) {
    sbus::send(Signal::PhoneIncomingCallCmd, static_cast<u32>(choice));
}

void PhnHidePopup() {
    lastShown = PhonePopup::None;
    HmiViewInfoPopupHide();
}

void PhnShowWaitPopup() {
    if (claimPlace(PhonePopup::Wait)) {
        HmiViewInfoPopupWaitShow(HmiTextGet(Text::InfotainmentWait));
    }
}

void PhnShowDialPopup() {
    if (claimPlace(PhonePopup::Dialling)) {
        // There is a single answer, so the second one is blank and the selection is fixed at 1.
        showCaller(Text::PhoneCalling, CallerSlot::Primary, Text::PhoneEndCall, Text::Blank, 1);
    }
}

bool PhnShowCallEndedPopup(bool conference) {
    if (!claimPlace(PhonePopup::CallEnded)) {
        return false;
    }
    tInfoPopup popup{.headline = HmiTextGet(Text::PhoneCallEnded)};
    popup.lines[0] = HmiTextGet(conference ? Text::PhoneConference : Text::Blank);
    HmiViewInfoPopupLinesShow(popup);
    return true;
}

bool infotainment::isShown(PhonePopup popup) { return lastShown == popup; }

void infotainment::hideIfShown(PhonePopup popup) {
    if (lastShown == popup && !hmi_ent_model_has_content() && !hmi_nav_model_has_content()) {
        PhnHidePopup();
    }
}
