/*
 * Stores the phone and caller signals and turns their changes into chart events and updates of the
 * call page. Phone states that merely pass by during a call swap are dropped before they reach the
 * globals. The same announcement serves both a received change and a repeat of the stored state.
 */
#include "hmi_logic/core/frames/phone_frames.h"

#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/frames/text_signal.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/infotainment/call_page.h"
#include "hmi_logic/features/infotainment/caller_ids.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_chart.h"

namespace {

// While calls are being swapped the phone passes through states that are not worth showing.
bool isPassingStatus(PhoneStatus next) {
    // Compares the status held so far with the coming one, so it must be asked before the new
    // status is stored.
    return phoneStatus() == PhoneStatus::TwoCalls &&
           (next == PhoneStatus::Ringing || next == PhoneStatus::SecondCallRinging ||
            next == PhoneStatus::Dialling);
}

void announceCallState() {
    // Without the link a ringing phone counts as no call, and the last branch handles it.
    const bool linkUp = u8InfotainCommLost == 0;
    if (linkUp && phoneStatus() == PhoneStatus::Ringing) {
        hmi_system_model_event(SystemEvent::IncomingCall);
    } else if (linkUp && phoneStatus() == PhoneStatus::SecondCallRinging) {
        hmi_system_model_event(SystemEvent::SecondIncomingCall);
    } else {
        hmi_system_model_event(SystemEvent::NoCall);
        hmi_phone_model_status_event(u8PhoneStatus);
    }
    PhnSetConferenceState(u8PhoneCallCount);
    hmi_nav_model_event(NavigationEvent::DataReceived);
}

template <std::size_t Capacity>
bool storeText(sbus::FrameBytes frame, Signal signal, TextCoding coding,
               WideText<Capacity>& global) {
    // Decodes into a local text first, because update() needs the old text in the global to tell
    // whether it changed.
    WideText<Capacity> text{};
    readText(frame, signal, coding, text);
    return update(global, text);
}

} // namespace

void HmiRxPhoneStatus(sbus::FrameBytes frame) {
    // During the initial state no status is dropped, so the globals start from what the phone last
    // sent.
    const bool ignored = initialStateComplete() &&
                         isPassingStatus(PhoneStatus{readByte(frame, Signal::u8PhoneStatus)});
    // A dropped status leaves the call count untouched too, and the next frame is again compared
    // with the two calls.
    if (!ignored && store(frame, {GLOBAL(u8PhoneStatus), GLOBAL(u8PhoneCallCount)})) {
        announceCallState();
    }
    if (store(frame, GLOBAL(u8PhoneNetworkStatus))) {
        hmi_phone_model_event(PhoneEvent::NetworkChanged);
    }
    if (store(frame, GLOBAL(u8PhoneMuteStatus))) {
        hmi_phone_model_call_event(u8PhoneMuteStatus);
    }
    // A duration of zero is shown with every frame, even when unchanged.
    if (store(frame, GLOBAL(u16CallDuration)) || (initialStateComplete() && u16CallDuration == 0)) {
        PhnShowCallDuration(u16CallDuration);
    }
}

void HmiRxCallStatus(sbus::FrameBytes frame) {
    bool callerChanged = store(
        frame, {GLOBAL(u8CallerIDStringType), GLOBAL(u8CallerIDIcon), GLOBAL(u8CallerIDValidity)});
    // The |= runs every store. A short-circuiting || would skip the texts once an earlier signal
    // had changed.
    callerChanged |= storeText(frame, Signal::strCallerIDNameText, codingOf(u8CallerIDStringType),
                               strCallerIDNameText);
    callerChanged |=
        storeText(frame, Signal::strCallerIDNumberText, TextCoding::Latin9, strCallerIDNumberText);
    if (callerChanged) {
        PhnUpdateCallerId();
    }
    if (store(frame, GLOBAL(u8PhoneCallSwitchStatus))) {
        PhnSwapCallerIds(u8PhoneCallSwitchStatus);
    }
}

// Raises the events without asking for a change, since the stored values may be old news to
// everyone but the new listener.
void HmiPushPhoneStatus() {
    hmi_phone_model_event(PhoneEvent::NetworkChanged);
    announceCallState();
    hmi_phone_model_call_event(u8PhoneMuteStatus);
    PhnShowCallDuration(u16CallDuration);
}
