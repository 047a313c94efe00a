#include "display/engine/images/raster_loader.h"

#include "display/engine/device/dib.h"
#include "display/engine/device/rasters.h"
#include "display/engine/images/png_decoder.h"
#include "display/target/ddb_loader.h"
#include "display/target/egl_bitmap.h"
#include "platform/files.h"

#include <cstdio>
#include <string>

namespace {

// Stands in the mask reference of a file's picture that has per-pixel alpha.
constexpr i32 kOwnAlphaPlane = 0;

std::string narrowed(std::wstring_view path) {
    std::string bytes;
    for (const wchar_t character : path) {
        bytes += static_cast<char>(character);
    }
    return bytes;
}

bool loadPng(const wchar_t* path, gfxRaster& raster) {
    const platform::File file = platform::openFile(narrowed(path));
    const std::optional<gfx::PixelRows> rows = file ? gfx::decodePng(file.get()) : std::nullopt;
    if (!rows) {
        return false;
    }
    const std::optional<gfxRaster> made = gfxCreateRasterFromPixels(*rows, raster);
    if (!made) {
        return false;
    }
    raster.format = made->format;
    raster.width = made->width;
    raster.height = made->height;
    raster.colourBitmap = made->colourBitmap;
    raster.maskBitmap = made->maskBitmap;
    raster.hasAlpha = made->format == gfx::kDepthArgb;
    raster.maskReference = raster.hasAlpha ? kOwnAlphaPlane : kNoImageReference;
    return true;
}

} // namespace

void gfxReportUnusablePicture(const wchar_t* path) {
    static bool reported = false;
    if (reported || path == nullptr) {
        return;
    }
    reported = true;
    const std::string png = narrowed(path);
    const std::string ddb = DdbFileNameOf(path);
    const char* const others = "it is left out, and so is any other picture that fails";
    if (platform::openFile(ddb) || platform::openFile(png)) {
        const std::string& found = platform::openFile(ddb) ? ddb : png;
        std::fprintf(stderr, "hmi: picture %s is damaged or too large for the video memory; %s\n",
                     found.c_str(), others);
    } else {
        std::fprintf(stderr, "hmi: picture %s cannot be opened, nor its .ddb; %s\n", png.c_str(),
                     others);
    }
}

bool gfxLoadPngRaster(const wchar_t* path, i16 rasterRow) {
    gfxRaster& raster = hmi_rasters[rasterRow];
    gfx::emptyRaster(raster);
    if (path == nullptr || *path == L'\0') {
        return false;
    }
    return DdbImageLoad(path, &raster) || loadPng(path, raster);
}

namespace gfx {

void releasePicture(gfxRaster& raster) {
    if (!gfxLeaveSharedBitmaps(raster) && !DrvRasterFreeBitmap(raster)) {
        gfxFreeRasterBitmaps(raster);
    }
}

void emptyRaster(gfxRaster& raster) {
    releasePicture(raster);
    raster.width = 0;
    raster.height = 0;
}

} // namespace gfx
