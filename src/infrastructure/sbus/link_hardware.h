// The link's serial port and handshake lines, one operation at a time. The driver and the message
// manager call these with interrupts masked, since they share the external-interrupt block.
#pragma once

#include "infrastructure/sbus/link_registers.h"
#include "platform/registers.h"

namespace sbus {

class SerialPort {
public:
    void map();
    void start() const;
    void stop() const;

    [[nodiscard]] u16 read() const { return static_cast<u16>(mRegisters.read32(serial::kData)); }
    void write(u16 word) const { mRegisters.write32(serial::kData, word); }

private:
    platform::RegisterWindow mRegisters;
};

// An input from the vehicle whose edges interrupt: RTR or RTS.
class HandshakeInput {
public:
    constexpr explicit HandshakeInput(external::Line line) : mLine(static_cast<u32>(line)) {}

    void map();
    // Forgets earlier edges and interrupts at the next one of this kind.
    void arm(external::Mode mode);
    void disarm();
    void disable() const { mRegisters.clearBits(external::kEnable, bit()); }
    void clearRequest() const { mRegisters.write32(external::kRequest, ~bit()); }

    [[nodiscard]] bool armed() const { return mArmed; }

private:
    [[nodiscard]] u32 bit() const { return 1U << mLine; }

    platform::RegisterWindow mRegisters;
    u32 mLine;
    bool mArmed = false;
};

// The open-drain line that frames a transfer: it is high only when both sides have let go.
class TipLine {
public:
    void map();
    void driveLow() const;
    void release() const;
    [[nodiscard]] bool isHigh() const;

    // The interrupt at the line's rise.
    void arm();
    void disarm();
    [[nodiscard]] bool roseWhileArmed() const;
    void clearStatus() const { mInterrupt.write32(tip::kStatus, ~tip::kChannel); }

private:
    platform::RegisterWindow mPort;
    platform::RegisterWindow mInterrupt;
    bool mArmed = false;
};

} // namespace sbus
