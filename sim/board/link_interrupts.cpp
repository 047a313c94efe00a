/*
 * Latches edges of input lines as request bits and drives interrupt lines from them. A reported
 * edge is checked against the block's settings and may set a request, after which the interrupt
 * outputs are worked out again. Register writes do the same, so clearing a request or changing an
 * enable bit takes effect at once.
 */
#include "sim/board/link_interrupts.h"

namespace sim {
namespace {

constexpr int kTipInterruptLine = 7;
constexpr int kRtrInterruptLine = 12;
constexpr int kRtsInterruptLine = 13;

constexpr u32 kExternalEnable = 0x00;
constexpr u32 kExternalRequest = 0x04;
constexpr u32 kExternalMode = 0x08;

// Two bits a line; the two higher values mean either edge.
constexpr u32 kModeMask = 0b11;
constexpr u32 kFallingEdge = 0;
constexpr u32 kRisingEdge = 1;

constexpr u32 kTipStatus = 0x18;
constexpr u32 kTipEnable = 0x1C;
constexpr u32 kTipRisingEdge = 0x20;
constexpr u32 kTipFallingEdge = 0x24;
constexpr u32 kTipInputSelect = 0x30;

constexpr u32 kTipChannel = 1U << 2;
constexpr u32 kInputSelectMask = 0xF;
constexpr u32 kTipInput = 3;

u32 bitOf(ExternalInterrupts::Line line) { return 1U << static_cast<u32>(line); }

} // namespace

// Repeating the current level is no edge and leaves the requests alone. Both lines start low.
void ExternalInterrupts::setLevel(Line line, bool high) {
    if (high != ((mLevels & bitOf(line)) != 0)) {
        toggle(line);
    }
}

void ExternalInterrupts::toggle(Line line) {
    mLevels ^= bitOf(line);
    const u32 mode = mModes >> (2 * static_cast<u32>(line)) & kModeMask;
    const bool rose = (mLevels & bitOf(line)) != 0;
    // Only the setting for the opposite edge rules a request out: a rise counts in modes 1, 2 and
    // 3, a fall in 0, 2 and 3.
    if (mode != (rose ? kFallingEdge : kRisingEdge)) {
        mRequests |= bitOf(line);
        updateInterrupts();
    }
}

u32 ExternalInterrupts::read(u32 offset, u32 /*bytes*/) {
    switch (offset) {
    case kExternalEnable: return mEnabled;
    case kExternalRequest: return mRequests;
    case kExternalMode: return mModes;
    default: return 0;
    }
}

void ExternalInterrupts::write(u32 offset, u32 /*bytes*/, u32 value) {
    switch (offset) {
    case kExternalEnable: mEnabled = value; break;
    case kExternalRequest: mRequests &= value; break;
    case kExternalMode: mModes = value; break;
    default: break;
    }
    updateInterrupts();
}

void ExternalInterrupts::updateInterrupts() const {
    // The enable bits are applied here and not when the edge is noted, so enabling a line with a
    // request waiting raises its interrupt immediately.
    driveInterrupt(kRtrInterruptLine, (mRequests & mEnabled & bitOf(Line::Rtr)) != 0);
    driveInterrupt(kRtsInterruptLine, (mRequests & mEnabled & bitOf(Line::Rts)) != 0);
}

void TipInterrupt::onEdge(bool rising) {
    if ((at(kTipInputSelect) & kInputSelectMask) == kTipInput) {
        // The channel's bit must be set both in the enable register and in the one for this
        // direction.
        const u32 watched = at(kTipEnable) & at(rising ? kTipRisingEdge : kTipFallingEdge);
        at(kTipStatus) |= watched & kTipChannel;
        updateInterrupt();
    }
}

u32 TipInterrupt::read(u32 offset, u32 /*bytes*/) { return at(offset); }

void TipInterrupt::write(u32 offset, u32 /*bytes*/, u32 value) {
    at(offset) = offset == kTipStatus ? at(offset) & value : value;
    updateInterrupt();
}

void TipInterrupt::updateInterrupt() {
    driveInterrupt(kTipInterruptLine, (at(kTipStatus) & at(kTipEnable)) != 0);
}

ExternalInterrupts& externalInterrupts() {
    static ExternalInterrupts block;
    return block;
}

TipInterrupt& tipInterrupt() {
    static TipInterrupt block;
    return block;
}

} // namespace sim
