#include "display/target/ddb_loader.h"

#include "display/target/ddb_format.h"
#include "display/target/egl_bitmap.h"
#include "platform/files.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// Video memory that is given back unless a bitmap takes it over.
class Plane {
public:
    Plane() = default;
    ~Plane() { DrvVideoFree(mBuffer); }
    Plane(const Plane&) = delete;
    Plane& operator=(const Plane&) = delete;

    bool allocate(u64 bytes) {
        mBuffer.size = static_cast<u32>(bytes);
        return mBuffer.size == bytes && DrvVideoAlloc(mBuffer);
    }

    u8* data() const { return mBuffer.virtualAddress; }
    tVideoBuffer release() { return std::exchange(mBuffer, {}); }

    template <typename Unit>
    std::span<Unit> units() const {
        return {reinterpret_cast<Unit*>(data()), mBuffer.size / sizeof(Unit)};
    }

private:
    tVideoBuffer mBuffer;
};

template <typename Item>
bool read(std::FILE& file, Item* items, std::size_t count = 1) {
    return std::fread(items, sizeof(Item), count, &file) == count;
}

template <typename Unit>
bool decodeRuns(std::FILE& file, std::span<Unit> plane, std::size_t wanted) {
    for (std::size_t done = 0; done < wanted;) {
        std::make_signed_t<Unit> count = 0;
        if (!read(file, &count)) {
            return false;
        }
        const auto length = static_cast<std::size_t>(std::abs(count));
        if (length > plane.size() - done) {
            return false;
        }
        Unit* const run = plane.data() + done;
        if (!read(file, run, count > 0 ? 1 : length)) {
            return false;
        }
        if (count > 0) {
            std::fill(run + 1, run + length, *run);
        }
        done += length;
    }
    return true;
}

template <typename Unit>
bool readPlane(std::FILE& file, const tDdbHeader& header, Plane& plane) {
    const ddb::PlaneLayout layout = ddb::planeLayout(header, sizeof(Unit));
    if (!plane.allocate(layout.planeBytes)) {
        return false;
    }
    const std::span<Unit> units = plane.units<Unit>();
    if ((header.flags & ddb::kRunLength) == 0) {
        return read(file, units.data(), units.size());
    }
    return decodeRuns(file, units, static_cast<std::size_t>(layout.imageBytes / sizeof(Unit)));
}

u16 pixelKind(const tDdbHeader& header) {
    const u16 kind = header.format & gfx::kFormatKindMask;
    return kind == gfx::kFormatKindAlpha && (header.flags & ddb::kAlphaPlane) != 0
               ? gfx::kFormatKind16Bit
               : kind;
}

bool isSupported(const tDdbHeader& header) {
    constexpr u16 kLargest = std::numeric_limits<i16>::max();
    return (header.format & gfx::kFormatDeviceBitmap) != 0 &&
           gfxImageFormatOf(pixelKind(header)) != nullptr && header.width <= kLargest &&
           header.height <= kLargest && header.width != 0 && header.height != 0 &&
           (pixelKind(header) != gfx::kFormatKindAlpha || (header.flags & ddb::kRunLength) == 0);
}

tEglBitmap* readBitmap(std::FILE& file, const tDdbHeader& header, const gfxRaster& owner) {
    Plane pixels;
    Plane alpha;
    const bool is16Bit = gfxImageFormatOf(pixelKind(header))->bitsPerPixel == 16;
    if (!(is16Bit ? readPlane<u16>(file, header, pixels) : readPlane<u8>(file, header, pixels)) ||
        ((header.flags & ddb::kAlphaPlane) != 0 && !readPlane<u8>(file, header, alpha))) {
        return nullptr;
    }
    tEglBitmap* const bitmap = egl_BitmapCreate({.width = header.width,
                                                 .height = header.height,
                                                 .format = header.format,
                                                 .alphaPlane = alpha.data(),
                                                 .pixels = pixels.data()},
                                                &owner);
    if (bitmap != nullptr) {
        bitmap->borrowed = false;
        bitmap->colour = is16Bit ? pixels.release() : tVideoBuffer{};
        bitmap->alpha = is16Bit ? alpha.release() : pixels.release();
    }
    return bitmap;
}

} // namespace

bool DdbImageLoad(const wchar_t* path, gfxRaster* raster) {
    if (path == nullptr || raster == nullptr) {
        return false;
    }
    DrvRasterFreeBitmap(*raster);
    raster->width = 0;
    raster->height = 0;

    const platform::File file = platform::openFile(DdbFileNameOf(path));
    tDdbHeader header;
    if (!file || !read(*file, &header) || !isSupported(header)) {
        return false;
    }

    // The option decides the bitmap's strides, so it must be the file's before the bitmap is made.
    gfxRaster loaded = *raster;
    loaded.bitmapOption = (header.flags & ddb::kPowerOfTwo) != 0 ? kPowerOfTwoOption : 0;
    loaded.colourBitmap = readBitmap(*file, header, loaded);
    if (loaded.colourBitmap == nullptr) {
        return false;
    }
    loaded.format = header.format;
    loaded.width = static_cast<i16>(header.width);
    loaded.height = static_cast<i16>(header.height);
    loaded.hasAlpha =
        (header.flags & ddb::kAlphaPlane) != 0 || pixelKind(header) == gfx::kFormatKindAlpha;
    loaded.maskReference = loaded.hasAlpha ? 0 : kNoImageReference;
    *raster = loaded;
    return true;
}

std::string DdbFileNameOf(std::wstring_view path) {
    std::string name;
    for (const wchar_t character : path) {
        name += character == L'\\' ? '/' : static_cast<char>(character);
    }
    const std::size_t dot = name.rfind('.');
    name.resize(dot == std::string::npos ? 0 : dot);
    return name + ".ddb";
}
