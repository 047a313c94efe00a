#include "hmi_logic/features/end_of_line/test_picture.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <new>

#include "platform/files.h"

namespace {

constexpr int kBitDepth = 8;

// The library's errors leave by a long jump, so nothing here may need a destructor.
bool decode(png_structp png, png_infop info, std::FILE* file, TestPicture& picture) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info); // checks the signature too
    if (png_get_image_width(png, info) != kDisplayWidth ||
        png_get_image_height(png, info) != kDisplayHeight ||
        png_get_bit_depth(png, info) != kBitDepth) {
        return false;
    }

    // Every colour type becomes the bytes blue, green, red and 0.
    static_assert(std::endian::native == std::endian::little);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);

    std::array<png_bytep, kDisplayHeight> rows{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = reinterpret_cast<png_bytep>(&picture[row * kDisplayWidth]);
    }
    png_read_image(png, rows.data()); // takes every pass of an interlaced file
    png_read_end(png, nullptr);
    return true;
}

} // namespace

std::unique_ptr<TestPicture> readTestPicture(const char* path) {
    const platform::File file = platform::openFile(path);
    std::unique_ptr<TestPicture> picture(new (std::nothrow) TestPicture);
    if (file == nullptr || picture == nullptr) {
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool whole = info != nullptr && decode(png, info, file.get(), *picture);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole ? std::move(picture) : nullptr;
}
