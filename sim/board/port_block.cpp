/*
 * Keeps the registers as written and derives from them, and from the vehicle's pull, the level of
 * the TIP line. `reportTipLine` compares the level before and after a pull changes, so `onTipLine`
 * hears only real changes, while `onClusterPullsTip` hears of the cluster's pull even if the line
 * stays low.
 */
#include "sim/board/port_block.h"

namespace sim {
namespace {

constexpr u32 kTipLevel = 0x00;
constexpr u32 kTipEnable = 0x10;
constexpr u32 kTipBit = 1U << 2;

constexpr u32 kPowerOnLevel = 0x04;
constexpr u32 kPowerOnEnable = 0x14;
constexpr u32 kPowerOnBit = 1U << 4;

} // namespace

bool PortBlock::powerOnLine() const {
    return bitSet(kPowerOnLevel, kPowerOnBit) && bitSet(kPowerOnEnable, kPowerOnBit);
}

void PortBlock::pullTipFromVehicle(bool pulled) {
    const bool wasHigh = tipLine();
    mVehiclePullsTip = pulled;
    reportTipLine(wasHigh);
}

u32 PortBlock::read(u32 offset, u32 /*bytes*/) {
    const u32 value = mRegisters[offset / sizeof(u32)];
    if (offset == kTipLevel) {
        // Reads give the line's real level: 0 while the vehicle pulls, even if the cluster wrote
        // 1.
        return (value & ~kTipBit) | (tipLine() ? kTipBit : 0);
    }
    return value;
}

void PortBlock::write(u32 offset, u32 /*bytes*/, u32 value) {
    mRegisters[offset / sizeof(u32)] = value;
    // Writing level 1 or switching the output off both release the line.
    const bool pulled = bitSet(kTipEnable, kTipBit) && !bitSet(kTipLevel, kTipBit);
    if (pulled != mClusterPullsTip) {
        const bool wasHigh = tipLine();
        mClusterPullsTip = pulled;
        reportTipLine(wasHigh);
        if (onClusterPullsTip) {
            onClusterPullsTip(pulled);
        }
    }
}

bool PortBlock::bitSet(u32 offset, u32 bit) const {
    return (mRegisters[offset / sizeof(u32)] & bit) != 0;
}

void PortBlock::reportTipLine(bool wasHigh) const {
    if (tipLine() != wasHigh && onTipLine) {
        onTipLine(tipLine());
    }
}

PortBlock& portBlock() {
    static PortBlock block;
    return block;
}

} // namespace sim
