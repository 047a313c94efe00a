// Turns pixel data into device bitmaps, by way of the descriptors that the render target reads.
// Whatever fails for lack of memory is reported, and gives an empty or null result. Like all of the
// device layer, for the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"
#include "display/target/video_buffer.h"

#include <memory>
#include <optional>
#include <span>

namespace gfx {

// The format codes of rasters that were converted from plain pixels.
inline constexpr u16 kDepthIndexed = 1;
inline constexpr u16 kDepthRgb = 2;
inline constexpr u16 kDepthArgb = 3;

inline constexpr u32 kRgbBytes = 3;
inline constexpr u32 kArgbBytes = 4;

// Null without a reference. The descriptors want writable pixels, but these are only read.
inline u8* bankPixels(i32 reference) {
    return reference == kNoImageReference ? nullptr : const_cast<u8*>(gfxImageBankAddr(reference));
}

// A descriptor together with the palette and pixels that it points at, if it has its own.
struct ColourDib {
    gfxDIB header;
    std::span<u32> palette;
    std::unique_ptr<u32[]> storage;
};

// The bits lie in video memory, which gfxCreateMonoDDB takes over.
struct MonoDib {
    gfxMonoDIB header;
    tVideoBuffer storage;
};

// Rows of pixels as a decoder leaves them. The masks pick the channels out of a little-endian pixel
// or out of a palette entry; a channel whose mask is 0 becomes 0.
struct PixelRows {
    i16 width = 0;
    i16 height = 0;
    u32 bitsPerPixel = 0; // 24, 32, or 8 with a palette
    std::size_t bytesPerRow = 0;
    std::span<const u32> palette{};
    u32 redMask = 0x000000FF;
    u32 greenMask = 0x0000FF00;
    u32 blueMask = 0x00FF0000;
    u32 alphaMask = 0;
    const u8* pixels = nullptr;
    const u8* maskRows = nullptr; // one bit a pixel, lowest first, each row in whole bytes
};

} // namespace gfx

constexpr std::size_t gfxPaletteBytes(u32 depth) {
    constexpr u32 kDeepestIndexed = 8;
    if (depth > kDeepestIndexed) {
        return 0;
    }
    return sizeof(u32) << (depth == 1 ? 1 : kDeepestIndexed);
}

// `format` is one of the depth codes above, or a device bitmap's code, which gets no storage.
std::optional<gfx::ColourDib> gfxCreateColorDIB(i32 width, i32 height, u16 format,
                                                i16 paletteIndex = kNoIndex, u16 paletteCount = 0);
tEglBitmap* gfxCreateColorDDB(const gfxDIB& dib, const gfxRaster& owner);

std::optional<gfx::MonoDib> gfxCreateMonoDIB(i32 width, i32 height);
tEglBitmap* gfxCreateMonoDDB(gfx::MonoDib& dib);

// A copy of `model` that holds the picture in bitmaps of its own. Empty when the depth is not
// supported or a bitmap cannot be made.
std::optional<gfxRaster> gfxCreateRasterFromPixels(const gfx::PixelRows& rows,
                                                   const gfxRaster& model = {});
void gfxDestroyRaster(std::optional<gfxRaster>& raster);
