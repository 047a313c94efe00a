/*
 * Works the link's serial port, its handshake inputs and the TIP line through register windows.
 * Each object's map comes first, because its other register operations go through the window that
 * map obtains. HandshakeInput and TipLine keep an armed flag beside the enable bit in the
 * hardware, so a handler can tell a wanted interrupt from one that comes after disarming.
 */
#include "infrastructure/sbus/link_hardware.h"

namespace sbus {
namespace {

constexpr u32 kModeBits = 2;
constexpr u32 kModeMask = 0b11;

void writeField(const platform::RegisterWindow& window, u32 offset, u32 mask, u32 value) {
    window.write32(offset, (window.read32(offset) & ~mask) | value);
}

} // namespace

void SerialPort::map() {
    mRegisters = platform::RegisterWindow::map(serial::kAddress, serial::kSize);
}

void SerialPort::start() const {
    mRegisters.write32(serial::kFormat, serial::kLinkFormat);
    mRegisters.write32(serial::kControl, serial::kRun);
}

void SerialPort::stop() const { mRegisters.write32(serial::kControl, serial::kStop); }

void HandshakeInput::map() {
    mRegisters = platform::RegisterWindow::map(external::kAddress, external::kSize);
}

void HandshakeInput::arm(external::Mode mode) {
    const u32 shift = mLine * kModeBits;
    disable();
    writeField(mRegisters, external::kMode, kModeMask << shift, static_cast<u32>(mode) << shift);
    // An edge latched before this point would otherwise interrupt as soon as the line is enabled
    // below.
    clearRequest();
    mArmed = true;
    mRegisters.setBits(external::kEnable, bit());
}

void HandshakeInput::disarm() {
    disable();
    mArmed = false;
}

void TipLine::map() {
    mPort = platform::RegisterWindow::map(port::kAddress, port::kSize);
    mInterrupt = platform::RegisterWindow::map(tip::kAddress, tip::kSize);
    writeField(mInterrupt, tip::kInputSelect, tip::kInputSelectMask, tip::kTipInput);
}

void TipLine::driveLow() const {
    mPort.setBits(port::kTipOutputEnable, port::kTipLine);
    mPort.clearBits(port::kTipLevel, port::kTipLine);
    mPort.clearBits(port::kTipAlternateFunction, port::kTipLine);
}

void TipLine::release() const {
    // With the output off the line rises once the vehicle lets go too, so isHigh then tells of the
    // other side.
    mPort.clearBits(port::kTipOutputEnable, port::kTipLine);
    mPort.clearBits(port::kTipAlternateFunction, port::kTipLine);
}

bool TipLine::isHigh() const { return (mPort.read32(port::kTipLevel) & port::kTipLine) != 0; }

void TipLine::arm() {
    mInterrupt.setBits(tip::kRisingEdge, tip::kChannel);
    mInterrupt.clearBits(tip::kFallingEdge, tip::kChannel);
    mArmed = true;
    mInterrupt.setBits(tip::kEnable, tip::kChannel);
}

void TipLine::disarm() {
    mInterrupt.clearBits(tip::kEnable, tip::kChannel);
    mArmed = false;
}

bool TipLine::roseWhileArmed() const {
    return mArmed && (mInterrupt.read32(tip::kStatus) & tip::kChannel) != 0;
}

} // namespace sbus
