// The general-purpose port that carries the power-on line to the vehicle microcontroller.
#pragma once

#include "sim/kernel/kernel.h"

#include <array>

namespace sim {

class PortBlock : public Device {
public:
    static constexpr u32 kAddress = 0xFFFE9000;
    static constexpr u32 kSize = 0x100;

    // The line is pulled low while nothing drives it.
    bool powerOnLine() const {
        return (mRegisters[kPowerOnLevel / 4] & mRegisters[kPowerOnEnable / 4] & kPowerOnBit) != 0;
    }

    u32 read(u32 offset, u32 /*bytes*/) override { return mRegisters[offset / 4]; }
    void write(u32 offset, u32 /*bytes*/, u32 value) override { mRegisters[offset / 4] = value; }

private:
    static constexpr u32 kPowerOnLevel = 0x04;
    static constexpr u32 kPowerOnEnable = 0x14;
    static constexpr u32 kPowerOnBit = 1U << 4;

    std::array<u32, kSize / 4> mRegisters{};
};

inline PortBlock& portBlock() {
    static PortBlock block;
    return block;
}

} // namespace sim
