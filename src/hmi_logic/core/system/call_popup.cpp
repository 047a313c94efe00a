// The popup over the infotainment area with which a ringing call is accepted or rejected.
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system/regions.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_popups.h"

namespace system_chart {
namespace {

using enum SystemEvent;

// The popup closes this long after the answer, without waiting for the vehicle.
constexpr u32 kAcceptedMs = 200;
constexpr u32 kRejectedMs = 50;

void setAreaCovered(bool covered) {
    hmi_nav_model_set_visible(covered);
    hmi_ent_model_set_visible(covered);
}

// With content in either the navigation or the entertainment chart, the popup is left as it is.
void HmiInfotainPopupHideIfIdle() {
    if (!hmi_nav_model_has_content() && !hmi_ent_model_has_content()) {
        PhnHidePopup();
    }
}

// Storing the choice is also what makes the popup take buttons: callPopup() hands events to
// interactive() only while both a caller and a choice are set.
void highlight(CallChoice choice, CallerSlot caller) {
    state.callChoice = choice;
    PhnShowCallerIds(choice, caller);
}

// The popup is suspended under a blocking screen, and starts afresh after it.
void followBlockingScreens(CallerSlot caller) {
    if (state.blockingScreen != BlockingScreen::None) {
        // The caller is kept, so that the next Reevaluate without a blocking screen can bring the
        // popup back, with Accept highlighted whatever was chosen before.
        state.callChoice.reset();
    } else if (!state.callChoice) {
        highlight(CallChoice::Accept, caller);
    }
}

void open(CallerSlot caller) {
    if (state.rightMode == AreaMode::Shown) {
        setAreaCovered(true);
        state.caller = caller;
        // A second call can arrive while Reject is highlighted for the first. Without this reset,
        // followBlockingScreens() would find a choice, skip the redraw and keep Reject for the new
        // caller.
        state.callChoice.reset();
        followBlockingScreens(caller);
    }
}

void close() {
    HmiInfotainPopupHideIfIdle();
    setAreaCovered(false);
    state.caller.reset();
    state.callChoice.reset();
}

void reevaluate() {
    const bool asleep = kAsleep.contains(state.welcome);
    if (!isIgnitionOn() && (asleep || kLeaving.contains(state.welcome))) {
        // NoCall leads to close() here and to show() in infotainmentScreens(), and goes out before
        // the area is asked for its new mode.
        broadcast(NoCall);
        requestRightArea(asleep ? AreaMode::Asleep : AreaMode::Farewell);
    } else if (state.caller) {
        followBlockingScreens(*state.caller);
    }
}

void interactive(SystemEvent event, CallChoice choice, CallerSlot caller) {
    const bool accept = choice == CallChoice::Accept;
    switch (event) {
    case RightPadUpReleased:
    case RightPadDownReleased:
        // With two choices, up and down do the same: from Accept either one leads to Reject, and
        // from Reject back to Accept.
        highlight(accept ? CallChoice::Reject : CallChoice::Accept, caller);
        break;
    case LanguageChanged:
    case CallerIdChanged: highlight(choice, caller); break;
    case RightPadOkReleased:
        PhnSendIncomingCallCmd(choice);
        HmiTimeoutStart(HmiTimeoutId::CallAnswered, accept ? kAcceptedMs : kRejectedMs);
        break;
    default: break;
    }
}

} // namespace

void callPopup(SystemEvent event) {
    switch (event) {
    case Reevaluate: reevaluate(); break;
    case IncomingCall: open(CallerSlot::Primary); break;
    case SecondIncomingCall: open(CallerSlot::Secondary); break;
    case NoCall:
    case CallAnswered: close(); break;
    default:
        // The releases announced after a blocking screen are nobody's answer.
        if (state.caller && state.callChoice && !state.announcingReleases) {
            interactive(event, *state.callChoice, *state.caller);
        }
        break;
    }
}

} // namespace system_chart
