// The register blocks and interrupts behind the vehicle link.
#pragma once

#include "platform/types.h"

namespace sbus {

namespace serial {
constexpr u32 kAddress = 0xFFF40000;
constexpr u32 kSize = 0x10;
constexpr u32 kFormat = 0x00;
constexpr u32 kControl = 0x04;
constexpr u32 kData = 0x08;

constexpr u32 kLinkFormat = 0x10403;
constexpr u32 kRun = 0x10000F11;
constexpr u32 kStop = 0;
} // namespace serial

// The external-interrupt block, which watches the RTR and RTS lines.
namespace external {
constexpr u32 kAddress = 0xFFFE4000;
constexpr u32 kSize = 0x0C;
constexpr u32 kEnable = 0x00;
constexpr u32 kRequest = 0x04; // a bit is cleared by writing it as 0
constexpr u32 kMode = 0x08;    // two bits a line

enum class Line : u32 { Rtr = 2, Rts = 3 };
enum class Mode : u32 { FallingEdge = 0, RisingEdge = 1, EitherEdge = 2 };
} // namespace external

namespace port {
constexpr u32 kAddress = 0xFFFE9000;
constexpr u32 kSize = 0x100;

constexpr u32 kTipLevel = 0x00;
constexpr u32 kTipOutputEnable = 0x10;
constexpr u32 kTipAlternateFunction = 0x20;
constexpr u32 kTipLine = 1U << 2;

constexpr u32 kPowerOnLevel = 0x04;
constexpr u32 kPowerOnOutputEnable = 0x14;
constexpr u32 kPowerOnLine = 1U << 4;
} // namespace port

// The block that interrupts when the TIP line rises.
namespace tip {
constexpr u32 kAddress = 0xFFF42000;
constexpr u32 kSize = 0xF8;
constexpr u32 kStatus = 0x18; // a bit is cleared by writing it as 0
constexpr u32 kEnable = 0x1C;
constexpr u32 kRisingEdge = 0x20;
constexpr u32 kFallingEdge = 0x24;
constexpr u32 kInputSelect = 0x30;

constexpr u32 kChannel = 1U << 2;
constexpr u32 kInputSelectMask = 0xF;
constexpr u32 kTipInput = 3;
} // namespace tip

constexpr int kTipInterrupt = 7;
constexpr int kRtrInterrupt = 12;
constexpr int kRtsInterrupt = 13;

} // namespace sbus
