// The ten button regions of the system chart, which turn raw presses and releases into timed
// events, and the gate through which the other regions pass those on. Logic task only.
#pragma once

#include <optional>

#include "hmi_logic/core/buttons.h"
#include "hmi_logic/core/system/system_events.h"
#include "hmi_logic/core/timers.h"

namespace system_chart {

enum class Pad : u8 { Left, Right };

struct ButtonState {
    bool pressed = false;
    bool repeating = false;
    u8 stagesPassed = 0;
};

struct ButtonInput {
    Button button;
    ButtonAction action;
};

// Takes the events that are directed to one button.
void buttonRegions(SystemEvent event);

// The directed event for a change of a button, and for one of the buttons' timeouts.
SystemEvent rawButtonEvent(Pad pad, Button button, bool pressed);
SystemEvent buttonTimeoutEvent(HmiTimeoutId id);

bool isPressed(Pad pad, Button button);

// The press or release on that pad which a broadcast event stands for, if it is one.
std::optional<ButtonInput> buttonInput(Pad pad, SystemEvent event);
bool isPress(Pad pad, SystemEvent event);

// Keeps a page from seeing the end of the press that opened it: nothing passes until all the pad's
// buttons have been up.
class ButtonGate {
public:
    constexpr explicit ButtonGate(Pad pad) : mPad(pad) {}

    void open();
    void close() { mState = Closed; }
    bool isForwarding() const { return mState == Forwarding; }

    // The press or release to forward, if any. The release that ends the wait is not forwarded.
    std::optional<ButtonInput> pass(SystemEvent event);

private:
    enum GateState : u8 { Closed, Waiting, Forwarding };

    Pad mPad;
    GateState mState = Closed;
};

} // namespace system_chart
