/*
 * Turns raw presses, raw releases and timeouts of the ten steering-wheel buttons into events for a
 * press, a hold, a stuck button, a repeat and a release. rawButtonEvent and buttonTimeoutEvent
 * translate the inputs; buttonRegions then offers each event to the rows of kButtons, whose
 * progress is kept in state.buttons. buttonBlocking wipes that state while the cluster is blocked
 * and announces releases when it ends. On the receiving side, buttonInput and ButtonGate turn the
 * events back into a button and an action.
 */
#include "hmi_logic/core/system/buttons_region.h"

#include <algorithm>

#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system/regions.h"

namespace system_chart {
namespace {

using enum SystemEvent;

constexpr u32 kStuckMs = 120'000;
constexpr u32 kFirstRepeatMs = 250;
constexpr u32 kRepeatMs = 150;

struct HoldStage {
    u32 heldMs = 0; // since the press; 0 after the last stage
    // With None the stage passes silently and just leads on to the next one.
    SystemEvent event = None;
};

struct ButtonRegion {
    Pad pad;
    Button button;
    HmiTimeoutId timeout;
    SystemEvent pressed;
    // What the input reports; the region answers it with released, which is the event that
    // listeners should use.
    SystemEvent rawRelease;
    SystemEvent timedOut;
    SystemEvent released;
    // The first stage must not be 0, as press() starts the timeout with it, and at least one slot
    // must stay unused: its heldMs of 0 ends the sequence. Left Ok fills five of the six, so five
    // is the limit.
    std::array<HoldStage, 6> stages;
};

// In the order in which the regions are entered.
// clang-format off
constexpr ButtonRegion kButtons[] = {
    {Pad::Right, Button::Ok, HmiTimeoutId::RightPadOk,
     RightPadOkPressed, RightPadOkRawRelease, RightPadOkTimeout, RightPadOkReleased,
     {{{250}, {2000}, {3000}, {kStuckMs}}}},
    {Pad::Left, Button::Ok, HmiTimeoutId::LeftPadOk,
     LeftPadOkPressed, LeftPadOkRawRelease, LeftPadOkTimeout, LeftPadOkReleased,
     {{{250, LeftPadOkHeld250ms}, {500, LeftPadOkHeld500ms}, {2000, LeftPadOkHeld2s},
       {3000, LeftPadOkHeld3s}, {kStuckMs, LeftPadOkStuck}}}},
    {Pad::Right, Button::Up, HmiTimeoutId::RightPadUp,
     RightPadUpPressed, RightPadUpRawRelease, RightPadUpTimeout, RightPadUpReleased,
     {{{2000}, {3000}, {kStuckMs}}}},
    {Pad::Left, Button::Up, HmiTimeoutId::LeftPadUp,
     LeftPadUpPressed, LeftPadUpRawRelease, LeftPadUpTimeout, LeftPadUpReleased,
     {{{2000, LeftPadUpHeld2s}, {3000, LeftPadUpHeld3s}, {kStuckMs, LeftPadUpStuck}}}},
    {Pad::Right, Button::Down, HmiTimeoutId::RightPadDown,
     RightPadDownPressed, RightPadDownRawRelease, RightPadDownTimeout, RightPadDownReleased,
     {{{2000}, {3000}, {kStuckMs}}}},
    {Pad::Left, Button::Down, HmiTimeoutId::LeftPadDown,
     LeftPadDownPressed, LeftPadDownRawRelease, LeftPadDownTimeout, LeftPadDownReleased,
     {{{2000, LeftPadDownHeld2s}, {3000, LeftPadDownHeld3s}, {kStuckMs, LeftPadDownStuck}}}},
    {Pad::Right, Button::Left, HmiTimeoutId::RightPadLeft,
     RightPadLeftPressed, RightPadLeftRawRelease, RightPadLeftTimeout, RightPadLeftReleased,
     {{{2000, RightPadLeftHeld2s}, {3000}, {kStuckMs}}}},
    {Pad::Left, Button::Left, HmiTimeoutId::LeftPadLeft,
     LeftPadLeftPressed, LeftPadLeftRawRelease, LeftPadLeftTimeout, LeftPadLeftReleased,
     {{{2000, LeftPadLeftHeld2s}, {3000, LeftPadLeftHeld3s}, {kStuckMs, LeftPadLeftStuck}}}},
    {Pad::Right, Button::Right, HmiTimeoutId::RightPadRight,
     RightPadRightPressed, RightPadRightRawRelease, RightPadRightTimeout, RightPadRightReleased,
     {{{2000}, {3000}, {kStuckMs}}}},
    {Pad::Left, Button::Right, HmiTimeoutId::LeftPadRight,
     LeftPadRightPressed, LeftPadRightRawRelease, LeftPadRightTimeout, LeftPadRightReleased,
     {{{2000, LeftPadRightHeld2s}, {3000, LeftPadRightHeld3s}, {kStuckMs, LeftPadRightStuck}}}},
};
// clang-format on

struct RepeatRegion {
    Button button;
    HmiTimeoutId timeout;
    SystemEvent switchedOn;
    SystemEvent switchedOff;
    SystemEvent timedOut;
    SystemEvent repeated;
};

// Carries no pad, because repeating exists for the left pad alone; repeatOf() makes that check.
constexpr RepeatRegion kRepeats[] = {
    {Button::Up, HmiTimeoutId::UpFastRepeat, LeftPadUpFastRepeatOn, LeftPadUpFastRepeatOff,
     LeftPadUpRepeatTimeout, LeftPadUpRepeated},
    {Button::Down, HmiTimeoutId::DownFastRepeat, LeftPadDownFastRepeatOn, LeftPadDownFastRepeatOff,
     LeftPadDownRepeatTimeout, LeftPadDownRepeated},
};

// The enum values are used directly as indexes, so state.buttons needs a slot for each Pad and
// Button.
ButtonState& stateOf(Pad pad, Button button) {
    return state.buttons[static_cast<std::size_t>(pad)][static_cast<std::size_t>(button)];
}

bool isAnyPressed(Pad pad) {
    return std::ranges::any_of(state.buttons[static_cast<std::size_t>(pad)], &ButtonState::pressed);
}

// Null for a button that never repeats, such as Up on the right pad.
const RepeatRegion* repeatOf(const ButtonRegion& region) {
    for (const RepeatRegion& repeat : kRepeats) {
        if (region.pad == Pad::Left && region.button == repeat.button) {
            return &repeat;
        }
    }
    return nullptr;
}

// Repeats come 250 ms after switching on and then every 150 ms, so at about 250, 400 and 550 ms.
// Switching on twice does not restart the first delay. Switching off just clears the flag, and the
// timeout still running then finds nothing to do.
void repeatRegion(const RepeatRegion& repeat, ButtonState& button, SystemEvent event) {
    if (event == repeat.switchedOn && !button.repeating) {
        button.repeating = true;
        HmiTimeoutStart(repeat.timeout, kFirstRepeatMs);
    } else if (event == repeat.switchedOff) {
        button.repeating = false;
    } else if (event == repeat.timedOut && button.repeating) {
        // Started before the broadcast, so that a release set off by the repeat can still stop it.
        HmiTimeoutStart(repeat.timeout, kRepeatMs);
        broadcast(repeat.repeated);
    }
}

void press(const ButtonRegion& region, ButtonState& button) {
    // Also resets the passed stages and the repeating flag. It precedes the broadcast so that the
    // same event, should it come back to this region, finds the button already down and does not
    // start a second press.
    button = {.pressed = true};
    broadcast(region.pressed);
    HmiTimeoutStart(region.timeout, region.stages.front().heldMs);
    // If fast repeat is already wanted, it begins with the press; otherwise the switchedOn event
    // can begin it later in the hold.
    if (const RepeatRegion* repeat = repeatOf(region); repeat != nullptr && state.fastRepeat) {
        repeatRegion(*repeat, button, repeat->switchedOn);
    }
}

// Stage times count from the press, but each timeout runs only for the difference. Left Ok gets
// 250, 250, 1500, 1000 and 117000 ms, which reach 250, 500, 2000, 3000 and 120000 ms; the next
// slot holds 0 and no further timeout starts.
void passHoldStage(const ButtonRegion& region, ButtonState& button) {
    const HoldStage& reached = region.stages[button.stagesPassed];
    // Keeps a timeout after the last stage from moving the index beyond the array.
    if (reached.heldMs == 0) {
        return;
    }
    const HoldStage& next = region.stages[++button.stagesPassed];
    if (reached.event != None) {
        broadcast(reached.event);
    }
    if (next.heldMs != 0) {
        HmiTimeoutStart(region.timeout, next.heldMs - reached.heldMs);
    }
}

void release(const ButtonRegion& region, ButtonState& button) {
    HmiTimeoutStop(region.timeout);
    if (const RepeatRegion* repeat = repeatOf(region)) {
        HmiTimeoutStop(repeat->timeout);
    }
    // Cleared before the broadcast, because ButtonGate::pass reacts to the release by checking
    // whether any button is still down and would go on waiting if this one were still marked.
    button = {};
    broadcast(region.released);
}

void buttonRegion(const ButtonRegion& region, SystemEvent event) {
    ButtonState& button = stateOf(region.pad, region.button);
    // A raw release without a known press is dropped, as when the button went down before a block
    // that cleared its state.
    if (!button.pressed) {
        if (event == region.pressed) {
            press(region, button);
        }
    } else if (event == region.rawRelease) {
        release(region, button);
    } else if (event == region.timedOut) {
        passHoldStage(region, button);
    } else if (const RepeatRegion* repeat = repeatOf(region)) {
        repeatRegion(*repeat, button, event);
    }
}

void blockButtons() {
    // Read before the state is wiped. Left Ok is the one button whose lost hold is announced at
    // once; the others get their release from enterButtons() when the block ends.
    const bool okWasDown = isPressed(Pad::Left, Button::Ok);
    state.buttonsEnabled = false;
    state.buttons = {};
    if (okWasDown) {
        broadcast(LeftPadOkCutOff);
    }
}

} // namespace

// Whatever happened to the buttons meanwhile, everyone who waits for a release now gets one.
void enterButtons() {
    state.buttonsEnabled = true;
    // Lets readers of the state tell these announcements, sent for buttons that may never have
    // been down, from real releases.
    state.announcingReleases = true;
    for (const ButtonRegion& region : kButtons) {
        // Asked again for each button, since a listener's reaction to one release may block the
        // buttons; the remaining releases are then left for the next enterButtons().
        if (state.buttonsEnabled) {
            broadcast(region.released);
        }
    }
    state.announcingReleases = false;
}

void buttonBlocking(SystemEvent event) {
    if (event != Reevaluate) {
        return;
    }
    // The same three conditions that wantedScreen() turns into a blocking screen; keep the two in
    // step. Only a change acts, so a repeated Reevaluate announces no further releases.
    const bool blocked =
        u8AbnormalVoltage != 0 || u8ICPlantConfigured != 0 || u8SelfTestStatus != 0;
    if (state.buttonsEnabled && blocked) {
        blockButtons();
    } else if (!state.buttonsEnabled && !blocked) {
        enterButtons();
    }
}

void buttonRegions(SystemEvent event) {
    for (const ButtonRegion& region : kButtons) {
        // Checked inside the loop because the broadcasts of one region can disable the buttons
        // before the next one's turn.
        if (state.buttonsEnabled) {
            buttonRegion(region, event);
        }
    }
}

SystemEvent rawButtonEvent(Pad pad, Button button, bool pressed) {
    for (const ButtonRegion& region : kButtons) {
        if (region.pad == pad && region.button == button) {
            // A press has no raw event of its own: the region takes the pressed event as input and
            // broadcasts the same one.
            return pressed ? region.pressed : region.rawRelease;
        }
    }
    return None;
}

SystemEvent buttonTimeoutEvent(HmiTimeoutId id) {
    for (const ButtonRegion& region : kButtons) {
        if (region.timeout == id) {
            return region.timedOut;
        }
    }
    // An id that is not a button's main timeout may belong to a fast repeat; None means it is
    // neither.
    const auto* repeat = std::ranges::find(kRepeats, id, &RepeatRegion::timeout);
    return repeat != std::end(kRepeats) ? repeat->timedOut : None;
}

bool isPressed(Pad pad, Button button) { return stateOf(pad, button).pressed; }

// Recognises the final events alone: LeftPadOkReleased gives Ok and Released, while
// LeftPadOkRawRelease and the held events give nothing.
std::optional<ButtonInput> buttonInput(Pad pad, SystemEvent event) {
    for (const ButtonRegion& region : kButtons) {
        if (region.pad == pad && (event == region.pressed || event == region.released)) {
            return ButtonInput{region.button, event == region.pressed ? ButtonAction::Pressed
                                                                      : ButtonAction::Released};
        }
    }
    return std::nullopt;
}

bool isPress(Pad pad, SystemEvent event) {
    const auto input = buttonInput(pad, event);
    return input && input->action == ButtonAction::Pressed;
}

// Waits while a button of the pad is down, so that the release of a press made before opening is
// not taken for new input.
void ButtonGate::open() { mState = isAnyPressed(mPad) ? Waiting : Forwarding; }

std::optional<ButtonInput> ButtonGate::pass(SystemEvent event) {
    const auto input = buttonInput(mPad, event);
    if (mState == Forwarding) {
        return input;
    }
    if (mState == Waiting && input && input->action == ButtonAction::Released) {
        // The release that empties the pad opens the gate but is itself swallowed. With Up and Ok
        // down, releasing Up leaves it waiting, releasing Ok opens it, and the next press is the
        // first input to get through.
        open();
    }
    return std::nullopt;
}

} // namespace system_chart
