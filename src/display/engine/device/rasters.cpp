/*
 * Draws rasters and manages the bitmaps behind them. A draw works out the corner, sets opacity,
 * clip and transform, blits, and then restores the clip and transform for whatever follows. Rows
 * of hmi_rasters with the same picture can share one bitmap, and no count of users is kept:
 * whoever lets go of a bitmap searches the rows for another holder first.
 */
#include "display/engine/device/rasters.h"

#include "display/engine/device/attributes.h"
#include "display/engine/device/dib.h"
#include "display/target/egl.h"

#include <tuple>
#include <utility>

namespace {

// Where the picture's top left corner goes, in device coordinates. A plain blit places the corner
// pixel; a transformed one places the very corner, which is one design row further up.
gfxQ14Point topLeftOf(const gfxRaster& raster, const gfxTransform& world, bool transformed,
                      i16 top) {
    // Design rows count upwards from raster.y and device rows downwards from the top, hence the
    // subtractions below. With no rotation or scale, top 479, y 0 and height 10, the corner gives
    // 480 - 10 = 470 and the pixel gives 479 - 9 = 470.
    const i32 upperEdge = raster.y + raster.height;
    if (transformed) {
        const gfxQ14Point corner = gfxMatApplyPoint(world, gfxToQ14(raster.x), gfxToQ14(upperEdge));
        return {corner.x, gfxQ14Sub(gfxToQ14(top + 1), corner.y)};
    }
    const gfxPoint pixel = gfxMatApplyPointRounded(world, raster.x, upperEdge - 1);
    return {gfxToQ14(pixel.x), gfxToQ14(top - pixel.y)};
}

} // namespace

void gfxDrawRaster(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                   const gfxRaster& raster, const gfxTransform& world) {
    if (raster.colourBitmap == nullptr) {
        return;
    }
    const i16 top = gfx::topOfDisplay();
    const bool transformed = gfxMatNeedsTransform(world, raster.width, raster.height);
    const gfxQ14Point corner = topLeftOf(raster, world, transformed, top);

    gfx::setOpacity(device, gc, attributes.opacity);
    gfx::setClip(gc, attributes.clip, top);
    gfx::setTransform(gc, transformed ? world : gfxTransform{});
    egl_BitBlt(gc, raster.colourBitmap, corner.x, corner.y);

    gfx::clipToDisplay(gc);
    egl_ResetTransform(gc);
    gfxDrawDone();
}

void gfxCopyLayerArea(const gfxLayerDevice& device, tEglGC& gc, const gfxRect& area) {
    if (!device.drawsOffScreen) {
        return;
    }
    // A blit always draws the whole bitmap, so the clip picks the area.
    gfx::setClip(gc, area, gfx::topOfDisplay());
    egl_SetAlpha(gc, kFullOpacity);
    egl_ResetTransform(gc);
    egl_BitBlt(gc, device.offScreen, 0, 0);
    gfx::clipToDisplay(gc);
    gfxDrawDone();
}

void gfxCreateRasterBitmap(gfxRaster& raster) {
    // The old pointers are overwritten, not freed, so any bitmaps must have been released before.
    raster.colourBitmap = nullptr;
    raster.maskBitmap = nullptr;
    u8* pixels = gfx::bankPixels(raster.imageReference);
    if (pixels == nullptr) {
        return;
    }
    std::optional<gfx::ColourDib> dib = gfxCreateColorDIB(
        raster.width, raster.height, raster.format, raster.paletteIndex, raster.paletteCount);
    if (dib) {
        // The descriptor is pointed at the image bank, so the picture is not copied here. The mask
        // goes in as the alpha plane of the same bitmap, and maskBitmap stays null.
        dib->header.pixels = pixels;
        dib->header.alphaPlane = gfx::bankPixels(raster.maskReference);
        raster.colourBitmap = gfxCreateColorDDB(dib->header, raster);
    }
}

void gfxCreateSharedRasterBitmap(gfxRaster& raster) {
    // Two rows match when all these fields agree; position is left out because it does not change
    // the bitmap.
    const auto pictureOf = [](const gfxRaster& row) {
        return std::tie(row.imageReference, row.maskReference, row.paletteIndex, row.paletteCount,
                        row.format, row.width, row.height, row.bitmapOption);
    };
    gfxCreateRasterBitmap(raster);
    for (gfxRaster& other : hmi_rasters) {
        // Rows that already have a bitmap keep it, since replacing the pointer would lose it.
        if (other.colourBitmap == nullptr && pictureOf(other) == pictureOf(raster)) {
            other.colourBitmap = raster.colourBitmap;
            other.maskBitmap = raster.maskBitmap;
        }
    }
}

void gfxFreeRasterBitmaps(gfxRaster& raster) {
    for (tEglBitmap** bitmap : {&raster.colourBitmap, &raster.maskBitmap}) {
        if (*bitmap != nullptr) {
            // The pointer is cleared as the bitmap is deleted, so a second call finds nothing to
            // free.
            egl_BitmapDelete(std::exchange(*bitmap, nullptr));
        }
    }
}

// True means that another row still holds the bitmap and this one has let go. False leaves the
// raster unchanged, and the caller then has to free what it holds.
bool gfxLeaveSharedBitmaps(gfxRaster& raster) {
    const auto shares = [&raster](const gfxRaster& other) {
        return &other != &raster && other.colourBitmap == raster.colourBitmap;
    };
    if (raster.colourBitmap == nullptr || std::ranges::none_of(hmi_rasters, shares)) {
        return false;
    }
    raster.colourBitmap = nullptr;
    raster.maskBitmap = nullptr;
    return true;
}

void gfxFreeAllRasterBitmaps() {
    for (gfxRaster& raster : hmi_rasters) {
        // Of three rows that share a bitmap, the first two let go and the third, now the last
        // holder, frees it, so it is deleted once.
        if (!gfxLeaveSharedBitmaps(raster)) {
            gfxFreeRasterBitmaps(raster);
        }
    }
}
