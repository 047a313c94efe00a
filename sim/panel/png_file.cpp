/*
 * Converts between a Picture, with one 0x00RRGGBB word per pixel, and the packed three-byte RGB
 * that libpng's simplified API reads and writes. Both directions run their calls through
 * PngImage::check, which turns a failure into an exception.
 */
#include "sim/panel/png_file.h"

#include "sim/board/display/display_controller.h"

#include <png.h>

#include <filesystem>
#include <stdexcept>

namespace sim {

namespace {

constexpr std::size_t kRgbBytes = 3;

// Deriving from png_image lets the object be passed to libpng directly, and its destructor frees
// libpng's state when a check throws halfway. A copy would free the same state twice.
class PngImage : public png_image {
public:
    explicit PngImage(std::string what) : png_image{}, mWhat(std::move(what)) {
        version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    // These libpng calls return 0 on failure and leave the reason in the struct's message.
    void check(int result) const {
        if (result == 0) {
            throw std::runtime_error(mWhat + ": " + message);
        }
    }

private:
    std::string mWhat;
};

} // namespace

void writePng(const std::string& path, const Picture& picture) {
    // If this fails, so does the writing, with the better message.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::vector<u8> rgb(picture.pixels.size() * kRgbBytes);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const u32 pixel = picture.pixels[i];
        // The casts keep the low eight bits: 0x00123456 is stored as 12, 34, 56 in hexadecimal.
        rgb[i * kRgbBytes] = static_cast<u8>(pixel >> 16);
        rgb[i * kRgbBytes + 1] = static_cast<u8>(pixel >> 8);
        rgb[i * kRgbBytes + 2] = static_cast<u8>(pixel);
    }
    PngImage image("cannot write " + path);
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The zero stride means rows packed without gaps, which is how rgb is filled.
    image.check(png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr));
}

Picture readPng(const std::string& path) {
    PngImage image("cannot read " + path);
    image.check(png_image_begin_read_from_file(&image, path.c_str()));
    // Set after the header is read, which fills in the file's own format, and before finish_read,
    // which converts to the one requested here.
    image.format = PNG_FORMAT_RGB;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    std::vector<u8> rgb(picture.pixels.size() * kRgbBytes);
    image.check(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const u8* const pixel = &rgb[i * kRgbBytes];
        picture.pixels[i] = u32{pixel[0]} << 16 | u32{pixel[1]} << 8 | pixel[2];
    }
    return picture;
}

void capturePanel(const std::string& path) { writePng(path, displayController().picture()); }

} // namespace sim
