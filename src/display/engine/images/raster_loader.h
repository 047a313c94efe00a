// Fills the rows of hmi_rasters from picture files. For the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"

// Loads the device bitmap that has the name of the PNG file, or else that file. The raster's former
// picture is gone either way. A file that is missing or damaged is not reported.
bool gfxLoadPngRaster(const wchar_t* path, i16 rasterRow);

// Says on standard error which file of the picture is unusable and how. Only the first picture is
// named: one that fails is tried again at every draw, and a whole folder may be missing.
void gfxReportUnusablePicture(const wchar_t* path);

namespace gfx {

// Lets go of the raster's bitmaps, which are deleted unless another raster shares them.
void releasePicture(gfxRaster& raster);

// The same, and forgets the picture's size.
void emptyRaster(gfxRaster& raster);

} // namespace gfx
