/*
 * Reads each signal from the frame and passes it through update(), cast to the width of its
 * global.
 */
#include "hmi_logic/core/frames/signal_global.h"

bool store(sbus::FrameBytes frame, std::span<const SignalGlobal> signals) {
    bool changed = false;
    for (const SignalGlobal& entry : signals) {
        const u32 value = nw_sil_read_signal(frame, entry.signal);
        const auto updateGlobal = [value]<typename Value>(Value* global) {
            return update(*global, static_cast<Value>(value));
        };
        // The |= visits every signal, so a change early in the list does not keep later ones from
        // being stored.
        changed |= std::visit(updateGlobal, entry.global);
    }
    return changed;
}

void storeEach(sbus::FrameBytes frame, std::initializer_list<SignalGlobal> signals, void (*act)()) {
    for (const SignalGlobal& signal : signals) {
        if (store(frame, signal)) {
            act();
        }
    }
}
