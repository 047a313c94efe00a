// The phone's popups. They share one place on the screen with each other and with those of the
// other pages, so each is taken down only while it is still the one there, and none is put up over
// a ringing call. Logic task only.
#pragma once

#include "hmi_logic/features/infotainment/caller_ids.h"

enum class CallChoice : u8 { Accept = 0, Reject = 1 };

// The incoming-call popup, which the system chart runs.
void PhnShowCallerIds(CallChoice highlighted, CallerSlot caller);
void PhnSendIncomingCallCmd(CallChoice choice);

// Whatever it shows.
void PhnHidePopup();

void PhnShowWaitPopup();
void PhnShowDialPopup();
// Whether it went up: over a ringing call it does not.
[[nodiscard]] bool PhnShowCallEndedPopup(bool conference);

namespace infotainment {

enum class PhonePopup : u8 { None, IncomingCall, Wait, Dialling, CallEnded };

void hideIfShown(PhonePopup popup);
// Whether it is still the popup there: a ringing call's popup may have taken its place.
bool isShown(PhonePopup popup);

} // namespace infotainment
