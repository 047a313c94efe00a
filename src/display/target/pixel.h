// The 16-bit pixel of all drawing surfaces, 1-5-5-5 with the top bit set for an opaque colour, and
// the row layout that the display controller expects of a bitmap.
#pragma once

#include "platform/types.h"

#include <bit>

namespace gfx {

using Pixel = u16;

inline constexpr Pixel kOpaqueBit = 0x8000;
inline constexpr Pixel kRedBits = 0x7C00;
inline constexpr Pixel kGreenBits = 0x03E0;
inline constexpr Pixel kBlueBits = 0x001F;
inline constexpr u32 kPixelBytes = sizeof(Pixel);
inline constexpr u8 kFullAlpha = 255;

// The top five bits of each channel of 0x00RRGGBB.
constexpr Pixel toRgb555(u32 rgb) {
    return static_cast<Pixel>(((rgb >> 9) & kRedBits) | ((rgb >> 6) & kGreenBits) |
                              ((rgb >> 3) & kBlueBits));
}

constexpr Pixel toPixel(u32 rgb) { return kOpaqueBit | toRgb555(rgb); }

constexpr u32 roundUp(u32 value, u32 multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

inline constexpr u32 kBitmapRowAlignment = 8;

// Bytes from one row of a plane to the next. A texture's rows are a power of two wide.
constexpr u32 planeStride(u32 width, u32 bytesPerPixel, bool powerOfTwo) {
    return roundUp((powerOfTwo ? std::bit_ceil(width) : width) * bytesPerPixel,
                   kBitmapRowAlignment);
}

// A texture that stops short of its nominal height gets a row of zeros for the filter to read.
constexpr u32 planeRows(u32 height, bool powerOfTwo) {
    return powerOfTwo && !std::has_single_bit(height) ? height + 1 : height;
}

} // namespace gfx
