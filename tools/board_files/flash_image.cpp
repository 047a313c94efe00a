#include "tools/board_files/flash_image.h"

#include "platform/types.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace board_files {
namespace {

// All of these are in bytes.
constexpr u32 kBootImages[] = {0x020000, 0x220000};
constexpr u32 kStartupSize = 0x11000;
constexpr u32 kStoredSize = 0x32000;
constexpr u32 kStartupSizeField = 0x20;
constexpr u32 kStoredSizeField = 0x24;

constexpr u32 kFileSystem = 0x400000;
constexpr u32 kFileSystemSize = 0x28000;
constexpr u32 kImageSizeField = 8;

constexpr u32 kErased = 0xFFFFFFFF;
constexpr u32 kBootSignature = 0x00FF7EEB;
constexpr u32 kFileSystemSignature[] = {0x67616D69, 0x00736665}; // "imagefs"

constexpr u32 inWords(u32 bytes) { return bytes / u32{sizeof(u32)}; }

// Makes the words add up to 0.
void seal(std::span<u32> part) {
    part.back() = 0U - std::accumulate(part.begin(), part.end() - 1, u32{0});
}

std::span<u32> filledRegion(std::span<u32> flash, u32 offset, u32 size) {
    const std::span<u32> region = flash.subspan(inWords(offset), inWords(size));
    std::ranges::generate(region, [filler = std::minstd_rand(offset)]() mutable {
        return static_cast<u32>(filler());
    });
    return region;
}

void writeBootImage(std::span<u32> image) {
    image.front() = kBootSignature;
    image[inWords(kStartupSizeField)] = kStartupSize;
    image[inWords(kStoredSizeField)] = kStoredSize;
    seal(image.first(inWords(kStartupSize)));
    seal(image.subspan(inWords(kStartupSize)));
}

void writeFileSystem(std::span<u32> image) {
    std::ranges::copy(kFileSystemSignature, image.begin());
    image[inWords(kImageSizeField)] = kFileSystemSize;
    seal(image);
}

} // namespace

std::string buildFlashImage() {
    std::vector<u32> flash(inWords(kFileSystem + kFileSystemSize), kErased);
    for (const u32 offset : kBootImages) {
        writeBootImage(filledRegion(flash, offset, kStoredSize));
    }
    writeFileSystem(filledRegion(flash, kFileSystem, kFileSystemSize));

    std::string littleEndian;
    littleEndian.reserve(flash.size() * sizeof(u32));
    for (const u32 word : flash) {
        for (unsigned byte = 0; byte < sizeof word; ++byte) {
            littleEndian += static_cast<char>(word >> (8 * byte));
        }
    }
    return littleEndian;
}

} // namespace board_files
