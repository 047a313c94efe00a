// The signals inside the link's frames, and how to pack and unpack them. Everything here works on
// any buffer laid out like the signal's frame and keeps no state, so any thread may call it. A
// buffer shorter than the frame reads as 0 and is not written.
#pragma once

#include "infrastructure/sbus/frames.h"

// An enumerator's value is the signal number. Most are named like the logic's signal globals, which
// GCC mistakes for shadowing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class Signal : u16 {
#define FRAME(...)
#define SIGNAL(name, number, startBit, width) name = (number),
#include "infrastructure/sbus/catalogue/catalogue.def"
};
#pragma GCC diagnostic pop

namespace sbus {
constexpr std::size_t kSignalCount = 1084;
} // namespace sbus

struct nw_sil_signal_position_t {
    SbusFrameId frame;
    u16 frameLength;
    u16 startBit;
    u16 bitLength;
};

// Indexed by signal number.
extern const std::array<nw_sil_signal_position_t, sbus::kSignalCount> nw_sil_signal_position_db;

// Of a text, these two reach only the last four bytes.
u32 nw_sil_read_signal(sbus::FrameBytes frame, Signal signal);
void nw_sil_write_signal(std::span<u8> frame, Signal signal, u32 value);

// Copies a byte-aligned signal to the front of `out`. Copies nothing and returns false when the
// signal is not byte-aligned or does not fit.
bool nw_sil_read_byte_signal(Signal signal, sbus::FrameBytes frame, std::span<u8> out);

namespace sbus {

constexpr u16 kWidestNumber = 32;

struct SignalValue {
    Signal signal;
    u32 value;
};

inline const nw_sil_signal_position_t& positionOf(Signal signal) {
    return nw_sil_signal_position_db[static_cast<std::size_t>(signal)];
}
inline SbusFrameId frameOf(Signal signal) { return positionOf(signal).frame; }
inline bool isText(Signal signal) { return positionOf(signal).bitLength > kWidestNumber; }

// The largest number that the signal holds.
u32 maxValueOf(Signal signal);

// A frame's signals in the order of their start bits.
std::span<const Signal> signalsOf(SbusFrameId frame);

// For numbered runs of signals: signalAfter(Signal::u8EtmVopsConfig0, 5) is u8EtmVopsConfig5.
// The frame must hold that many signals after `first`.
Signal signalAfter(Signal first, std::size_t steps);

// The part of `frame` that a byte-aligned signal occupies; empty for any other signal.
FrameBytes signalBytes(FrameBytes frame, Signal signal);
std::span<u8> writableSignalBytes(std::span<u8> frame, Signal signal);

// Fills `frame` with the bytes that the frame has before anything was sent or received.
void writeFrameDefault(SbusFrameId id, std::span<u8> frame);

} // namespace sbus
