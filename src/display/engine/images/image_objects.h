// Image objects: pictures that are read from their files when first needed and evicted when too
// many are loaded. For the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"

inline constexpr i32 kMaxLoadedImages = 80;

// The number of image objects whose picture was loaded on their behalf and is still held.
inline i32 gfxLoadedImageCount = 0;

constexpr bool gfxRasterLoaded(const gfxRaster& raster) {
    return raster.width != 0 && raster.height != 0 && raster.colourBitmap != nullptr;
}

// Returns whether the raster of this row of hmi_imageobjs holds a picture afterwards.
bool gfxLoadImageObject(i16 image);

// The image's raster, loaded now if it was not; null when it has no picture.
const gfxRaster* gfxLoadedRasterOf(i16 image);

// Makes room for the image's picture, dropping hidden pictures first. With `force`, drops them all.
void gfxEvictImages(i16 image, bool force);

// Takes a completed row of hmi_custS as the dynamic object's file name; `code` is the row's
// attribute. Returns whether the screen changes, which it does when the new picture is in place or
// the old one has gone without a successor. A hidden object loads nothing until it is shown.
bool gfxSetImageObject(i16 object, u32 code, i16 customString);

// At design close, after the rasters' bitmaps have been freed.
void gfxResetImages();
