/*
 * Builds bitmaps in two steps: a DIB gathers a descriptor and its memory, and a DDB is the render
 * target's bitmap made from that descriptor. For plain pixels the path is to pick a depth,
 * allocate a colour DIB, convert the pixels into it, make the colour DDB, and then do the same for
 * the mask by way of a mono DIB. Colour storage belongs to the DIB and goes with it, while mono
 * storage passes to the bitmap or is freed. A failed step ends the path with an empty or null
 * result.
 */
#include "display/engine/device/dib.h"

#include "display/engine/device/rasters.h"
#include "display/hmi_rt/gfx_error.h"
#include "display/target/egl.h"
#include "display/target/image_format.h"

#include <bit>
#include <climits>
#include <cstring>
#include <new>

namespace {

using gfx::kArgbBytes;
using gfx::kRgbBytes;

constexpr u32 kOpaqueAlpha = 0xFF000000;
constexpr u32 kIndexedBits = CHAR_BIT;
constexpr u32 kRgbBits = kRgbBytes * CHAR_BIT;
constexpr u32 kArgbBits = kArgbBytes * CHAR_BIT;

u32 bytesPerPixel(u16 depth) {
    switch (depth) {
    case gfx::kDepthIndexed: return 1;
    case gfx::kDepthRgb: return kRgbBytes;
    default: return kArgbBytes;
    }
}

// Eight-bit rows count as indexed only if they bring a palette; without one, their values could
// not be turned into colours and the result is empty.
std::optional<u16> depthOf(const gfx::PixelRows& rows) {
    switch (rows.bitsPerPixel) {
    case kIndexedBits:
        return rows.palette.empty() ? std::nullopt : std::optional(gfx::kDepthIndexed);
    case kRgbBits: return gfx::kDepthRgb;
    case kArgbBits: return gfx::kDepthArgb;
    default: return std::nullopt;
    }
}

i32 deviceRowBytes(i32 width, u16 format) {
    const gfxImageFormat* layout = gfxImageFormatOf(format);
    if (layout == nullptr) {
        return 0;
    }
    // Rounding is done in bits, since a pixel may be smaller than a byte: 10 pixels of 4 bits make
    // 40 bits, which an alignment of 64 turns into a row of 8 bytes.
    const u32 bits = gfx::roundUp(width * layout->bitsPerPixel, layout->rowAlignmentBits);
    return static_cast<i32>(bits / CHAR_BIT);
}

void copyDesignPalette(std::span<u32> palette, i16 paletteIndex, u16 paletteCount) {
    const std::span<const u8> table = gfxPaletteOf(paletteIndex);
    // The smallest of the three bounds wins, so neither side is overrun. A table of 10 bytes
    // yields 3 colours, and its last byte is not used.
    const auto count =
        std::min<std::size_t>({palette.size(), paletteCount, table.size() / kRgbBytes});
    for (std::size_t i = 0; i < count; ++i) {
        const std::span<const u8> rgb = table.subspan(i * kRgbBytes, kRgbBytes);
        // The table holds red, green and blue in that order: 0x12, 0x34, 0x56 becomes 0xFF123456.
        palette[i] = kOpaqueAlpha | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
    }
}

// One colour channel of a source pixel.
class Channel {
public:
    // A mask of 0 gets shift 0 because counting its trailing zeros would give 32, and shifting a
    // u32 by 32 is undefined.
    explicit Channel(u32 mask) : mMask(mask), mShift(mask != 0 ? std::countr_zero(mask) : 0) {}
    // With mask 0x0000FF00 the shift is 8, so pixel 0x00123456 gives 0x34.
    u8 of(u32 pixel) const { return static_cast<u8>((pixel & mMask) >> mShift); }

private:
    u32 mMask;
    int mShift;
};

// Calls convert(pixel, destination) for each pixel of Bytes bytes.
template <u32 Bytes, typename Converter>
void convertRows(const gfx::PixelRows& rows, u8* destination, Converter convert) {
    for (i32 y = 0; y < rows.height; ++y) {
        // Each source row starts at its own offset, which skips padding at the end of the one
        // before. The destination just runs on, so its rows are packed without gaps.
        const u8* source = rows.pixels + y * rows.bytesPerRow;
        for (i32 x = 0; x < rows.width; ++x, source += Bytes, destination += Bytes) {
            u32 pixel = 0;
            // Copying just the pixel's own bytes needs no alignment and does not read past the
            // last pixel. Bytes 0x11, 0x22, 0x33 become 0x00332211, with the unused top byte left
            // at 0.
            std::memcpy(&pixel, source, Bytes);
            convert(pixel, destination);
        }
    }
}

void convertPixels(const gfx::PixelRows& rows, u16 depth, gfx::ColourDib& dib) {
    const Channel red(rows.redMask);
    const Channel green(rows.greenMask);
    const Channel blue(rows.blueMask);
    const Channel alpha(rows.alphaMask);
    const auto rgbOf = [=](u32 pixel) -> u32 {
        return red.of(pixel) << 16 | green.of(pixel) << 8 | blue.of(pixel);
    };

    if (depth == gfx::kDepthIndexed) {
        // Only the palette goes through the masks here; the pixels stay indices. Entries that the
        // source palette lacks keep what gfxCreateColorDIB put there.
        for (std::size_t i = 0; i < std::min(rows.palette.size(), dib.palette.size()); ++i) {
            dib.palette[i] = kOpaqueAlpha | rgbOf(rows.palette[i]);
        }
        convertRows<1>(rows, dib.header.pixels,
                       [](u32 index, u8* out) { *out = static_cast<u8>(index); });
    } else if (depth == gfx::kDepthRgb) {
        convertRows<kRgbBytes>(rows, dib.header.pixels, [=](u32 pixel, u8* out) {
            out[0] = red.of(pixel);
            out[1] = green.of(pixel);
            out[2] = blue.of(pixel);
        });
    } else {
        convertRows<kArgbBytes>(rows, dib.header.pixels, [=](u32 pixel, u8* out) {
            // With the default masks, pixel 0x00332211 has red 0x11, green 0x22 and blue 0x33, and
            // comes out as 0x00112233.
            const u32 argb = u32{alpha.of(pixel)} << 24 | rgbOf(pixel);
            std::memcpy(out, &argb, sizeof argb);
        });
    }
}

// A mask becomes an alpha map: opaque where its bit is set.
tEglBitmap* createMask(const gfx::PixelRows& rows) {
    std::optional<gfx::MonoDib> dib = gfxCreateMonoDIB(rows.width, rows.height);
    if (!dib) {
        return nullptr;
    }
    // A row of 10 pixels takes (10 + 7) / 8 = 2 bytes.
    const std::size_t sourceStride = (rows.width + CHAR_BIT - 1) / CHAR_BIT;
    for (std::ptrdiff_t y = 0; y < rows.height; ++y) {
        const u8* source = rows.maskRows + y * sourceStride;
        u8* coverage = dib->header.bits + y * dib->header.bytesPerRow;
        for (i32 x = 0; x < rows.width; ++x) {
            // Pixel 10 is bit 2 of byte 1. The shift binds tighter than the `&`, so the bit is
            // moved down before it is tested.
            const bool set = (source[x / CHAR_BIT] >> x % CHAR_BIT & 1) != 0;
            coverage[x] = set ? gfx::kFullAlpha : 0;
        }
    }
    // The video memory is handed over here even if no bitmap can be made, so nothing is left to
    // free.
    return gfxCreateMonoDDB(*dib);
}

} // namespace

std::optional<gfx::ColourDib> gfxCreateColorDIB(i32 width, i32 height, u16 format, i16 paletteIndex,
                                                u16 paletteCount) {
    gfx::ColourDib dib;
    gfxDIB& header = dib.header;
    header = {.width = width, .height = height, .rowLength = width, .format = format};
    // A device bitmap's descriptor leaves here without pixels or palette; the caller has to point
    // it at the pixels.
    if ((format & gfx::kFormatDeviceBitmap) != 0) {
        header.rowLength = deviceRowBytes(width, format);
        return dib;
    }

    // Indexed pixels always get a whole palette, so that none of them can point past its end.
    const u32 pixelBytes = bytesPerPixel(format);
    const std::size_t paletteWords = gfxPaletteBytes(pixelBytes * CHAR_BIT) / sizeof(u32);
    // The extra word covers the remainder of the division and keeps an empty picture from asking
    // for 0 words. A 5 by 3 RGB picture has 45 bytes, which makes 11 + 1 = 12 words. The product
    // is taken in 64 bits because it can exceed an i32.
    const u64 words =
        paletteWords + static_cast<u64>(width) * height * pixelBytes / sizeof(u32) + 1;
    // A negative size would have become a huge unsigned number above, so the signs are tested too.
    // A refused size leaves the storage null and ends like a failed allocation.
    if (width >= 0 && height >= 0 && words <= PTRDIFF_MAX / sizeof(u32)) {
        dib.storage.reset(new (std::nothrow) u32[static_cast<std::size_t>(words)]);
    }
    if (dib.storage == nullptr) {
        HmiGfxReportError(L"Not enough memory to allocate color DIB");
        return std::nullopt;
    }

    header.format = format == gfx::kDepthRgb ? gfx::kDibRgb : gfx::kDibArgb;
    // Palette and pixels share one block, palette first. The block stays where it is when the DIB
    // is moved, so the pointers into it survive the return.
    header.pixels = reinterpret_cast<u8*>(dib.storage.get() + paletteWords);
    if (paletteWords != 0) {
        dib.palette = {dib.storage.get(), paletteWords};
        // This must come before the copy: entries that the design palette does not reach then stay
        // opaque black.
        std::ranges::fill(dib.palette, kOpaqueAlpha);
        copyDesignPalette(dib.palette, paletteIndex, paletteCount);
        header.paletteBits = kIndexedBits;
        header.paletteEntries = static_cast<i32>(paletteWords);
        header.palette = dib.palette.data();
    }
    return dib;
}

tEglBitmap* gfxCreateColorDDB(const gfxDIB& dib, const gfxRaster& owner) {
    tEglBitmap* bitmap = egl_BitmapCreate(dib, &owner);
    if (bitmap == nullptr) {
        HmiGfxReportError(L"Not enough memory to allocate color DDB");
    }
    return bitmap;
}

std::optional<gfx::MonoDib> gfxCreateMonoDIB(i32 width, i32 height) {
    const u32 stride = gfx::planeStride(width, 1, false);
    // createMask fills this memory with one coverage byte a pixel, in rows `stride` bytes apart.
    tVideoBuffer storage{.size = stride * height};
    if (!DrvVideoAlloc(storage)) {
        HmiGfxReportError(L"Not enough memory to allocate mono DIB");
        return std::nullopt;
    }
    return gfx::MonoDib{.header = {.width = width,
                                   .height = height,
                                   .bytesPerRow = static_cast<i32>(stride),
                                   .bits = storage.virtualAddress},
                        .storage = storage};
}

tEglBitmap* gfxCreateMonoDDB(gfx::MonoDib& dib) {
    tEglBitmap* bitmap = egl_BitmapFromMemory(dib.header);
    if (bitmap == nullptr) {
        DrvVideoFree(dib.storage);
        HmiGfxReportError(L"Not enough memory to allocate mono DDB");
    } else {
        // From here on the memory belongs to the bitmap, so it no longer counts as borrowed.
        bitmap->alpha = dib.storage;
        bitmap->borrowed = false;
    }
    // Cleared on both paths, so that the caller keeps no reference to memory that it does not own
    // any more.
    dib = {};
    return bitmap;
}

std::optional<gfxRaster> gfxCreateRasterFromPixels(const gfx::PixelRows& rows,
                                                   const gfxRaster& model) {
    const std::optional<u16> depth = depthOf(rows);
    if (!depth) {
        return std::nullopt;
    }
    std::optional<gfx::ColourDib> dib = gfxCreateColorDIB(rows.width, rows.height, *depth);
    if (!dib) {
        return std::nullopt;
    }
    convertPixels(rows, *depth, *dib);

    // The copy also takes over the model's bitmap pointers. Both are replaced below before
    // anything can be destroyed, so the model's own bitmaps are not freed on failure.
    std::optional<gfxRaster> raster = model;
    raster->format = *depth;
    raster->x = 0;
    raster->y = 0;
    raster->width = rows.width;
    raster->height = rows.height;
    raster->colourBitmap = gfxCreateColorDDB(dib->header, *raster);
    raster->maskBitmap = rows.maskRows != nullptr ? createMask(rows) : nullptr;
    // Tells a mask that could not be made from a picture that has none; only the first is a
    // failure.
    const bool maskLost = rows.maskRows != nullptr && raster->maskBitmap == nullptr;
    if (raster->colourBitmap == nullptr || maskLost) {
        // Frees whichever bitmap was made and empties the result.
        gfxDestroyRaster(raster);
    }
    return raster;
}

// Leaves the optional empty, so a second call does nothing.
void gfxDestroyRaster(std::optional<gfxRaster>& raster) {
    if (raster) {
        gfxFreeRasterBitmaps(*raster);
        raster.reset();
    }
}
