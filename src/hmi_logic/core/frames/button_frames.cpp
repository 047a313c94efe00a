/*
 * Keeps one global per steering-wheel button and passes presses and releases on to the system
 * chart. Both pads share one path: the five signals of a frame are stored and reported one by one,
 * in table order, through the pad's own report function. The same globals let pushHeldButtons
 * replay the buttons that are down, so no separate list of held buttons is kept.
 */
#include "hmi_logic/core/frames/button_frames.h"

#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system_chart.h"

namespace {

struct ButtonSignal {
    Button button;
    SignalGlobal state;

    // The signal must refer to a u8 global, since std::get asks for exactly that pointer type. Any
    // non-zero value counts as pressed.
    bool isPressed() const { return *std::get<u8*>(state.global) != 0; }
};

struct ButtonPad {
    void (*report)(Button button, bool pressed);
    std::array<ButtonSignal, kButtonCount> buttons; // in the order in which they are reported
};

constexpr ButtonPad kLeftPad{hmi_system_model_lh_button_event,
                             {{
                                 {Button::Up, GLOBAL(u8LHButtonUp)},
                                 {Button::Down, GLOBAL(u8LHButtonDown)},
                                 {Button::Left, GLOBAL(u8LHButtonLeft)},
                                 {Button::Right, GLOBAL(u8LHButtonRight)},
                                 {Button::Ok, GLOBAL(u8LHButtonOk)},
                             }}};

constexpr ButtonPad kRightPad{hmi_system_model_rh_button_event,
                              {{
                                  {Button::Up, GLOBAL(u8RHButtonUp)},
                                  {Button::Down, GLOBAL(u8RHButtonDown)},
                                  {Button::Left, GLOBAL(u8RHButtonLeft)},
                                  {Button::Right, GLOBAL(u8RHButtonRight)},
                                  {Button::Ok, GLOBAL(u8RHButtonOk)},
                              }}};

void receive(const ButtonPad& pad, sbus::FrameBytes frame) {
    for (const ButtonSignal& signal : pad.buttons) {
        // The report waits for store to return true, and isPressed then reads the global just
        // written, so releases go out as well as presses.
        if (store(frame, signal.state)) {
            pad.report(signal.button, signal.isPressed());
        }
    }
}

} // namespace

void HmiRxLhButton(sbus::FrameBytes frame) { receive(kLeftPad, frame); }

void HmiRxRhButton(sbus::FrameBytes frame) { receive(kRightPad, frame); }

void pushHeldButtons() {
    for (const ButtonPad* pad : {&kLeftPad, &kRightPad}) {
        for (const ButtonSignal& signal : pad->buttons) {
            // Buttons that are up are passed over: this replay sends no releases.
            if (signal.isPressed()) {
                pad->report(signal.button, true);
            }
        }
    }
}
