// The general-purpose port with two lines to the vehicle microcontroller: the power-on line, and
// the open-drain TIP line, which either side may pull low. Like every device, it is reached by one
// thread of the simulated kernel or one of its timers at a time.
#pragma once

#include "sim/kernel/kernel.h"

#include <array>

namespace sim {

class PortBlock : public Device {
public:
    static constexpr u32 kAddress = 0xFFFE9000;
    static constexpr u32 kSize = 0x100;

    // The line is pulled low while nothing drives it.
    [[nodiscard]] bool powerOnLine() const;

    [[nodiscard]] bool tipLine() const { return !mClusterPullsTip && !mVehiclePullsTip; }
    void pullTipFromVehicle(bool pulled);

    u32 read(u32 offset, u32 bytes) override;
    void write(u32 offset, u32 bytes, u32 value) override;

    std::function<void(bool high)> onTipLine;
    std::function<void(bool pulled)> onClusterPullsTip;

private:
    [[nodiscard]] bool bitSet(u32 offset, u32 bit) const;
    void reportTipLine(bool wasHigh) const;

    std::array<u32, kSize / sizeof(u32)> mRegisters{};
    bool mClusterPullsTip = false;
    bool mVehiclePullsTip = false;
};

PortBlock& portBlock();

} // namespace sim
