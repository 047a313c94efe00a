// The pattern of the frame handlers: copy signals into their globals, and act on a change only once
// the initial state is complete. Until then a handler just stores; the initial push and the charts'
// start events read what was stored.
#pragma once

#include <initializer_list>
#include <utility>
#include <variant>

#include "hmi_logic/core/initial_state.h"
#include "infrastructure/sbus/signals.h"

struct SignalGlobal {
    Signal signal;
    std::variant<u8*, u16*, u32*> global;
};

// Pairs a global with the signal of the same name.
#define GLOBAL(name) (SignalGlobal{Signal::name, &(name)})

// Stores a value, and returns whether that is a change to act on.
template <typename Value>
bool update(Value& global, const Value& value) {
    return std::exchange(global, value) != value && initialStateComplete();
}

// Stores all of these signals, and returns whether there is a change among them to act on.
bool store(sbus::FrameBytes frame, std::span<const SignalGlobal> signals);

inline bool store(sbus::FrameBytes frame, std::initializer_list<SignalGlobal> signals) {
    return store(frame, std::span(signals));
}

inline bool store(sbus::FrameBytes frame, const SignalGlobal& signal) {
    return store(frame, std::span(&signal, 1));
}

// Stores these signals one by one, and calls `act` after each change.
void storeEach(sbus::FrameBytes frame, std::initializer_list<SignalGlobal> signals, void (*act)());

inline u8 readByte(sbus::FrameBytes frame, Signal signal) {
    return static_cast<u8>(nw_sil_read_signal(frame, signal));
}

inline i8 readSignedByte(sbus::FrameBytes frame, Signal signal) {
    return static_cast<i8>(readByte(frame, signal));
}
