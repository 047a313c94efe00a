// Makes PNG files of any colour type in memory.
#pragma once

#include "platform/types.h"

#include <png.h>

#include <string>
#include <vector>

// The defaults alone give a valid picture: one row of two black RGB pixels.
struct PngSource {
    u32 width = 2;
    u32 height = 1;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    std::vector<u8> row{}; // every row is the same; zeros when it is left out
    std::vector<png_color> palette{};
    std::vector<u8> paletteAlpha{};
    int interlace = PNG_INTERLACE_NONE;
};

// Takes its source by value because it resizes the row in it.
inline std::string pngBytes(PngSource source) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(data, data + size);
    };
    // The empty flush function is needed: without one libpng falls back on its own, which takes
    // the pointer for a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, source.width, source.height, source.bitDepth, source.colourType,
                 source.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!source.palette.empty()) {
        png_set_PLTE(png, info, source.palette.data(), static_cast<int>(source.palette.size()));
    }
    if (!source.paletteAlpha.empty()) {
        png_set_tRNS(png, info, source.paletteAlpha.data(),
                     static_cast<int>(source.paletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    // The length follows from the header, 6 bytes for the defaults, so the header must be set
    // first. A shorter row is filled up with zeros and a longer one is cut.
    source.row.resize(png_get_rowbytes(png, info));
    // Each entry points at the same buffer, however high the picture is.
    std::vector<png_bytep> rows(source.height, source.row.data());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}
