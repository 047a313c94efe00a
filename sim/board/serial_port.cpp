/*
 * Holds at most one outgoing word until the vehicle fetches it. A write to the data register loads
 * it and calls `onWordLoaded`; `exchange` then swaps it for the vehicle's word, which the data
 * register returns.
 */
#include "sim/board/serial_port.h"

#include <utility>

namespace sim {
namespace {

constexpr u32 kFormat = 0x00;
constexpr u32 kControl = 0x04;
constexpr u32 kData = 0x08;

// With any other setting the port does not match the vehicle's, and moves nothing.
constexpr u32 kLinkFormat = 0x10403;
constexpr u32 kRun = 0x10000F11;

} // namespace

std::optional<u16> SerialPort::exchange(u16 word) {
    // With nothing loaded, the vehicle's word is dropped and the previous one stays readable.
    if (mLoaded) {
        mReceived = word;
    }
    return std::exchange(mLoaded, std::nullopt);
}

u32 SerialPort::read(u32 offset, u32 /*bytes*/) {
    switch (offset) {
    case kFormat: return mFormat;
    case kControl: return mControl;
    case kData: return mReceived;
    default: return 0;
    }
}

void SerialPort::write(u32 offset, u32 /*bytes*/, u32 value) {
    if (offset == kFormat) {
        mFormat = value;
    } else if (offset == kControl) {
        mControl = value;
    }

    // Any write that leaves the settings wrong also discards a waiting word.
    if (!running()) {
        mLoaded.reset();
    } else if (offset == kData) {
        // Stored before the callback, which may thus call `exchange` directly.
        mLoaded = static_cast<u16>(value);
        if (onWordLoaded) {
            onWordLoaded();
        }
    }
}

bool SerialPort::running() const { return mFormat == kLinkFormat && mControl == kRun; }

SerialPort& serialPort() {
    static SerialPort port;
    return port;
}

} // namespace sim
