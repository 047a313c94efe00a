#include "display/engine/images/png_decoder.h"

#include "display/hmi_rt/gfx_error.h"

#include <png.h>

#include <array>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <new>

namespace gfx {
namespace {

constexpr std::size_t kSignatureBytes = 8;
constexpr u32 kAlphaMask = 0xFF000000;
constexpr u8 kOpaque = 0xFF;

struct PixelBuffer {
    std::unique_ptr<u8[]> bytes;
    std::size_t capacity = 0;

    // A failure leaves buffer and capacity as they were.
    bool reserve(std::size_t needed) {
        if (bytes != nullptr && needed <= capacity) {
            return true;
        }
        const auto grown = std::max<std::size_t>({needed, capacity, hmi_BitmapSize});
        u8* fresh = new (std::nothrow) u8[grown];
        if (fresh == nullptr) {
            return false;
        }
        bytes.reset(fresh);
        capacity = grown;
        return true;
    }
};

constinit PixelBuffer gfxPngBuffer;

[[noreturn]] void failQuietly(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// Owns all that the library allocates, since its errors leave read() by a long jump.
class PngReader {
public:
    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() {
        png_free(mPng, static_cast<png_voidp>(mRowPointers));
        png_destroy_read_struct(&mPng, &mInfo, nullptr);
    }

    // The file's signature has been read already.
    bool read(std::FILE* file, PixelRows& rows) {
        if (mInfo == nullptr) {
            return false;
        }
        if (setjmp(png_jmpbuf(mPng)) != 0) {
            return false;
        }
        png_init_io(mPng, file);
        png_set_sig_bytes(mPng, kSignatureBytes);
        png_read_info(mPng, mInfo);
        requestEightBitColour();
        return readPixels(rows);
    }

private:
    void requestEightBitColour() {
        const png_byte type = png_get_color_type(mPng, mInfo);
        if (type == PNG_COLOR_TYPE_PALETTE) {
            png_set_palette_to_rgb(mPng);
        } else if ((type & PNG_COLOR_MASK_COLOR) == 0) {
            png_set_gray_to_rgb(mPng);
        }
        if (png_get_valid(mPng, mInfo, PNG_INFO_tRNS) != 0) {
            png_set_tRNS_to_alpha(mPng);
        }
        png_set_strip_16(mPng);
        png_set_interlace_handling(mPng);
        png_read_update_info(mPng, mInfo);
    }

    bool readPixels(PixelRows& rows) {
        const u32 width = png_get_image_width(mPng, mInfo);
        const u32 height = png_get_image_height(mPng, mInfo);
        const std::size_t bytesPerRow = png_get_rowbytes(mPng, mInfo);
        if (width > kMaxPictureSide || height > kMaxPictureSide ||
            !gfxPngBuffer.reserve(bytesPerRow * height)) {
            HmiGfxReportError(L"Cannot allocate for PNG buffer");
            return false;
        }

        mRowPointers = static_cast<png_bytepp>(png_malloc(mPng, height * sizeof(png_bytep)));
        for (u32 y = 0; y < height; ++y) {
            mRowPointers[y] = gfxPngBuffer.bytes.get() + y * bytesPerRow;
        }
        png_read_image(mPng, mRowPointers);
        png_read_end(mPng, mInfo);

        const u32 channels = png_get_channels(mPng, mInfo);
        rows = {.width = static_cast<i16>(width),
                .height = static_cast<i16>(height),
                .bitsPerPixel = channels * CHAR_BIT,
                .bytesPerRow = bytesPerRow,
                .alphaMask = channels == kArgbBytes ? kAlphaMask : 0,
                .pixels = gfxPngBuffer.bytes.get()};
        return true;
    }

    // Quiet: a damaged file fails at every draw, and its caller names it once.
    png_structp mPng =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    png_infop mInfo = png_create_info_struct(mPng);
    png_bytepp mRowPointers = nullptr;
};

bool startsWithSignature(std::FILE* file) {
    std::array<png_byte, kSignatureBytes> signature{};
    return std::fread(signature.data(), signature.size(), 1, file) == 1 &&
           png_sig_cmp(signature.data(), 0, signature.size()) == 0;
}

// A picture without alpha needs no alpha plane and is copied rather than blended.
void dropUnusedAlpha(PixelRows& rows) {
    u8* pixels = gfxPngBuffer.bytes.get();
    const std::size_t count = static_cast<std::size_t>(rows.width) * rows.height;
    for (std::size_t i = 0; i < count; ++i) {
        if (pixels[i * kArgbBytes + kRgbBytes] != kOpaque) {
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::memmove(pixels + i * kRgbBytes, pixels + i * kArgbBytes, kRgbBytes);
    }
    rows.bitsPerPixel = kRgbBytes * CHAR_BIT;
    rows.bytesPerRow = static_cast<std::size_t>(rows.width) * kRgbBytes;
    rows.alphaMask = 0;
}

} // namespace

std::optional<PixelRows> decodePng(std::FILE* file) {
    PixelRows rows;
    if (!startsWithSignature(file) || !PngReader().read(file, rows)) {
        return std::nullopt;
    }
    if (rows.alphaMask != 0) {
        dropUnusedAlpha(rows);
    }
    return rows;
}

void freePngBuffer() { gfxPngBuffer.bytes.reset(); }

} // namespace gfx
