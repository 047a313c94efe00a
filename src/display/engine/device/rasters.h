// Draws rasters, and makes and frees their device bitmaps. Like all of the device layer, for the
// thread that drives the engine.
#pragma once

#include "display/engine/draw_attributes.h"

// A raster without a bitmap is skipped.
void gfxDrawRaster(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                   const gfxRaster& raster, const gfxTransform& world);

// Copies an area from the layer's off-screen bitmap to its window.
void gfxCopyLayerArea(const gfxLayerDevice& device, tEglGC& gc, const gfxRect& area);

// For a raster whose pixels lie in an image bank. A failure is reported and leaves it without one.
void gfxCreateRasterBitmap(gfxRaster& raster);
// The same, and gives the bitmap to every row of hmi_rasters that describes the same pixels.
void gfxCreateSharedRasterBitmap(gfxRaster& raster);

void gfxFreeRasterBitmaps(gfxRaster& raster);
// Forgets the raster's bitmaps if another row of hmi_rasters holds them too. Returns whether it
// did.
bool gfxLeaveSharedBitmaps(gfxRaster& raster);
// At design close. A shared bitmap is freed once.
void gfxFreeAllRasterBitmaps();
