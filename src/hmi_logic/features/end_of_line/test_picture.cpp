#include "hmi_logic/features/end_of_line/test_picture.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <new>

#include "platform/files.h"

namespace {

constexpr int kBitDepth = 8;
constexpr const char* kShownInstead = "the screen is answered as not supported";

[[noreturn]] void failQuietly(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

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
    if (file == nullptr) {
        std::fprintf(stderr, "hmi: test picture %s cannot be opened; %s\n", path, kShownInstead);
    }
    if (file == nullptr || picture == nullptr) {
        return nullptr;
    }
    // Quiet: the caller says what is wrong, in one line.
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    const bool whole = info != nullptr && decode(png, info, file.get(), *picture);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!whole) {
        std::fprintf(stderr,
                     "hmi: test picture %s is not a whole PNG of %d by %d pixels at 8 bits; %s\n",
                     path, kDisplayWidth, kDisplayHeight, kShownInstead);
    }
    return whole ? std::move(picture) : nullptr;
}
