/*
 * Fills one lasting record, PhnActiveCall, and hands it to the view. PhnShowActiveCall sets the
 * caller and the menu, PhnShowCallDuration the time, and each leaves the other's part as it was.
 * The menus are small tables, and moving through them is a search for the highlighted action
 * followed by a step. No selection is kept here: the caller of these functions holds the
 * highlighted action and passes it in.
 */
#include "hmi_logic/features/infotainment/call_page.h"

#include <algorithm>

#include "display/hmi_view/screens/phone_call_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/features/infotainment/caller_ids.h"
#include "infrastructure/sbus/send.h"

using namespace infotainment;

namespace {

constexpr u16 kNoDuration = 0xFFFF;
constexpr u32 kSecondsPerMinute = 60;
constexpr u32 kSecondsPerHour = 3600;

struct Choice {
    CallAction action;
    Text text;
};

// End comes last in the two short menus but first in kTalking. The order matters beyond the
// display, since lineOf falls back to the first entry: Unmute, Resume or End.
constexpr Choice kEnd{CallAction::End, Text::PhoneEndCall};
constexpr Choice kMuted[] = {{CallAction::Unmute, Text::PhoneUnmute}, kEnd};
constexpr Choice kOnHold[] = {{CallAction::Resume, Text::PhoneResume}, kEnd};
constexpr Choice kTalking[] = {
    kEnd, {CallAction::Hold, Text::PhoneHold}, {CallAction::Mute, Text::PhoneMute}};

tPhnActiveCallPage PhnActiveCall{.header = {.bottomShown = true}};

std::span<const Choice> choicesOf(CallMenu menu) {
    switch (menu) {
    case CallMenu::Muted: return kMuted;
    case CallMenu::OnHold: return kOnHold;
    default: return kTalking;
    }
}

// The first line for an action that the menu lacks.
std::size_t lineOf(CallAction action, std::span<const Choice> choices) {
    const auto found = std::ranges::find(choices, action, &Choice::action);
    return found != choices.end() ? found - choices.begin() : 0;
}

// A status that fits neither branch leaves both flags alone. The first branch does not touch
// bPhnLastCallConferenceFlag, which is how that flag outlasts the call.
void PhnUpdateConferenceFlags() {
    if (u8InfotainCommLost == 1 || phoneStatus() == PhoneStatus::NoPhone || u8PhoneCallCount == 0) {
        bPhnConferenceCallFlag = false;
    } else if (phoneStatus() == PhoneStatus::InCall || phoneStatus() == PhoneStatus::Conference) {
        bPhnConferenceCallFlag = phoneStatus() == PhoneStatus::Conference;
        bPhnLastCallConferenceFlag = bPhnConferenceCallFlag;
    }
}

Caller otherParty() {
    if (bPhnConferenceCallFlag) {
        return {.text = HmiTextGet(Text::PhoneConference)};
    }
    // Relies on the order of the PhoneStatus enumerators. Outside this range the caller's text and
    // icon stay empty.
    const bool known =
        phoneStatus() >= PhoneStatus::InCall && phoneStatus() <= PhoneStatus::OnHandset;
    return known ? callerIn(CallerSlot::Primary) : Caller{};
}

} // namespace

void PhnShowActiveCall(CallAction highlighted, CallMenu menu) {
    // Has to come before otherParty, which reads the conference flag.
    PhnUpdateConferenceFlags();
    const Caller caller = otherParty();
    PhnActiveCall.caller = caller.text;
    PhnActiveCall.icon = caller.icon;

    const std::span<const Choice> choices = choicesOf(menu);
    // The menus differ in length; without this the third line of kTalking would stay under a menu
    // of two.
    PhnActiveCall.lines = {};
    for (std::size_t line = 0; line < choices.size(); ++line) {
        PhnActiveCall.lines[line].text = HmiTextGet(choices[line].text);
    }
    // The view's lines count from 1, those of lineOf from 0.
    PhnActiveCall.selectedLine = static_cast<u32>(lineOf(highlighted, choices) + 1);
    PhnActiveCall.bottom = HmiTextGet(Text::OkToSelect);
    HmiViewPhoneCallShow(PhnActiveCall);
}

void PhnShowCallDuration(u16 seconds) {
    const u32 minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    // The marker must be tested before the ranges, or it would show as 18:12:15. Otherwise 59
    // seconds give 0:59 and 3725 give 1:02:05.
    if (seconds == kNoDuration) {
        copyText(PhnActiveCall.duration, L"--:--:--");
    } else if (seconds < kSecondsPerHour) {
        formatText(PhnActiveCall.duration, L"%lu:%02lu", minutes, seconds % kSecondsPerMinute);
    } else {
        formatText(PhnActiveCall.duration, L"%lu:%02lu:%02lu", seconds / kSecondsPerHour, minutes,
                   seconds % kSecondsPerMinute);
    }
    HmiViewPhoneDurationSet(PhnActiveCall);
}

void PhnSendActiveCallCmd(CallAction action) {
    sbus::send(Signal::PhoneActiveCallCmd, static_cast<u32>(action));
}

// End stays End in any menu. Mute is not in the Muted menu, so there the highlight lands on
// Unmute, the first line.
CallAction infotainment::carriedOver(CallAction highlighted, CallMenu menu) {
    const std::span<const Choice> choices = choicesOf(menu);
    return choices[lineOf(highlighted, choices)].action;
}

CallAction infotainment::nextAction(CallAction highlighted, CallMenu menu, bool down) {
    const std::span<const Choice> choices = choicesOf(menu);
    const std::size_t step = down ? 1 : choices.size() - 1;
    return choices[(lineOf(highlighted, choices) + step) % choices.size()].action;
}
