// Format codes of pictures that are stored in the display controller's own pixel layout.
#pragma once

#include "platform/types.h"

#include <array>

namespace gfx {

// The parts of a format code.
inline constexpr u16 kFormatKindMask = 0x000F;
inline constexpr u16 kFormatKind8Bit = 1;
inline constexpr u16 kFormatKind16Bit = 2;
inline constexpr u16 kFormatKindAlpha = 3;
inline constexpr u16 kFormatTransparent = 0x0080; // pixels without their top bit are not drawn
inline constexpr u16 kFormatDeviceBitmap = 0x8000;

} // namespace gfx

struct gfxImageFormat {
    u16 rowAlignmentBits;
    u8 bitsPerPixel;
    std::array<u8, 8> channels; // size and shift of red, green, blue and alpha
};

inline constexpr gfxImageFormat gfxImageFormatMDDB{512, 8, {0, 0, 0, 0, 0, 0, 8, 0}};
inline constexpr gfxImageFormat gfxImageFormatDDB{512, 16, {5, 10, 5, 5, 0, 0, 0, 0}};
inline constexpr gfxImageFormat gfxImageFormatTDDB{512, 8, {0, 0, 0, 0, 0, 0, 8, 0}};

// Null for an unknown pixel kind.
constexpr const gfxImageFormat* gfxImageFormatOf(u32 formatCode) {
    switch (formatCode & gfx::kFormatKindMask) {
    case gfx::kFormatKind8Bit: return &gfxImageFormatMDDB;
    case gfx::kFormatKind16Bit: return &gfxImageFormatDDB;
    case gfx::kFormatKindAlpha: return &gfxImageFormatTDDB;
    default: return nullptr;
    }
}
