// The display controller's register map.
#pragma once

#include "platform/types.h"

#include <array>

namespace gfx::reg {

inline constexpr u32 kWindowAddress = 0xF1FC0000;
inline constexpr u32 kWindowSize = 0x40000;
inline constexpr int kInterruptLine = 32;

// clang-format off
inline constexpr u32 kInterruptStatus = 0x0020; // a bit is acknowledged by writing its complement
inline constexpr u32 kInterruptMask   = 0x0024;
inline constexpr u32 kListAddress     = 0x0040;
inline constexpr u32 kListLength      = 0x0044; // words
inline constexpr u32 kListStart       = 0x0048; // 8 bits

inline constexpr u32 kListDone       = 0x02;
inline constexpr u32 kVsyncUnit0     = 0x04;
inline constexpr u32 kVsyncUnit1     = 0x40;
inline constexpr u32 kListLengthMask = 0xFFFFFF;

// All further registers exist once for each display unit, at these offsets from unitBase().
inline constexpr u32 kSyncMode       = 0x00A0; // 16 bits
inline constexpr u32 kSyncEnable     = 0x00A2; // 8 bits
inline constexpr u32 kCursorX        = 0x00C0; // 16 bits
inline constexpr u32 kCursorY        = 0x00C2; // 16 bits
inline constexpr u32 kDisplayMode    = 0x0100; // holds the next two
inline constexpr u32 kClockDivider   = 0x0101; // 8 bits
inline constexpr u32 kDisplayControl = 0x0102; // 16 bits: bit n shows layer n
inline constexpr u32 kLayer1Mode     = 0x0120;
inline constexpr u32 kOutputControl  = 0x0170;
inline constexpr u32 kLayerSelect    = 0x0180;
inline constexpr u32 kBackground     = 0x0184;

inline constexpr u16 kOutputOn = 0x8000; // in kDisplayControl

// Format word
inline constexpr u32 kDirectColour = 0x80000000;
inline constexpr u32 kStrideShift  = 16;
inline constexpr u32 kStrideMask   = 0xFF;
inline constexpr u32 kStrideUnit   = 64;
inline constexpr u32 kHeightMask   = 0xFFF;

// Mode word
inline constexpr u32 kModeBaseLayer = 1;
inline constexpr u32 kModeOverlay   = 3;
inline constexpr u32 kMode32Bit     = 0x40000000;

// Blend word
inline constexpr u32 kBlendOff      = 0;
inline constexpr u32 kBlendConstant = 0x14000; // with the alpha in the low byte
inline constexpr u32 kBlendPerPixel = 0x12000;

inline constexpr u32 kAbsent = 0;

struct Layer {
    u32 format;
    u32 buffer;
    u32 firstPixel;
    u32 clippedOff; // 16 bits each: columns, rows
    u32 mode;
    u32 window;     // 16 bits each: x, y, width, height - 1
    u32 blend;
    u32 colourKey;
};

inline constexpr std::array<Layer, 6> kLayers{{
    {0x20, 0x24, 0x28, 0x2C,    0x110,   0x114, 0x0B4, 0x1A0},
    {0x30, 0x34, 0x38, kAbsent, kAbsent, 0x018, 0x188, 0x1A4},
    {0x40, 0x44, 0x48, 0x54,    0x130,   0x134, 0x18C, 0x1A8},
    {0x58, 0x5C, 0x60, 0x6C,    0x140,   0x144, 0x190, 0x1AC},
    {0x70, 0x74, 0x78, 0x84,    0x150,   0x154, 0x194, 0x1B0},
    {0x88, 0x8C, 0x90, 0x9C,    0x160,   0x164, 0x198, 0x1B4},
}};
// clang-format on

// Offsets of the 16-bit fields within Layer::clippedOff and Layer::window.
inline constexpr u32 kFieldX = 0;
inline constexpr u32 kFieldY = 2;
inline constexpr u32 kFieldWidth = 4;
inline constexpr u32 kFieldLastRow = 6;

inline constexpr u32 kUnitSize = 0x2000;

constexpr u32 unitBase(u32 unit) { return 0x10000 + unit * kUnitSize; }

} // namespace gfx::reg
