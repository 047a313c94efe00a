// Loads device-bitmap files. Graphics thread only.
#pragma once

#include "display/target/raster.h"

#include <string>
#include <string_view>

// Replaces the raster's picture with the .ddb file that has the same name as `path`. On failure
// the raster is left empty and nothing is reported: many pictures exist only as PNG files.
bool DdbImageLoad(const wchar_t* path, gfxRaster* raster);

// The .ddb file that DdbImageLoad reads for `path`.
std::string DdbFileNameOf(std::wstring_view path);
