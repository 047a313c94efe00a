// A picture of the design, and the descriptions of pixel data from which the render target makes
// its bitmaps.
#pragma once

#include "platform/types.h"

struct tEglBitmap;

inline constexpr i32 kNoImageReference = -1;

// The bitmap option that the device-bitmap loader stores. Any option but 0 asks for the
// power-of-two layout, without which a picture cannot be rotated or scaled.
inline constexpr i32 kPowerOfTwoOption = 0xFF;

struct gfxRaster {
    i32 imageReference = kNoImageReference; // into an image bank; none for a picture from a file
    i32 maskReference = kNoImageReference;  // a loaded file with per-pixel alpha has 0 here
    i16 paletteIndex = -1;
    u16 paletteCount = 0;
    bool hasAlpha = false;
    u16 format = 0;
    i16 x = 0;
    i16 y = 0;
    i16 width = 0;
    i16 height = 0;
    tEglBitmap* colourBitmap = nullptr;
    tEglBitmap* maskBitmap = nullptr;
    i32 bitmapOption = 0;
};

namespace gfx {

// Values of gfxDIB::format beside the format codes of image_format.h.
inline constexpr u32 kDibArgb = 3;  // words 0xAARRGGBB, or bytes that index a palette of them
inline constexpr u32 kDibRgb = 5;   // bytes red, green, blue
inline constexpr u32 kDibAlpha = 7; // one byte of coverage

} // namespace gfx

// Describes pixels that belong to the caller. Plain formats are converted into new video memory;
// a device bitmap must lie in video memory already, and is used in place.
struct gfxDIB {
    i32 width = 0;
    i32 height = 0;
    i32 rowLength = 0; // pixels; bytes for a device bitmap
    u8 paletteBits = 0;
    u32 format = 0;
    i32 paletteEntries = 0;
    const u32* palette = nullptr;
    u8* alphaPlane = nullptr; // of a device bitmap
    u8* pixels = nullptr;
};

// Describes an 8-bit alpha map in video memory.
struct gfxMonoDIB {
    i32 width = 0;
    i32 height = 0;
    i32 bytesPerRow = 0;
    u8* bits = nullptr;
};
