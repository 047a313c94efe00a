/*
 * Assembles the flash contents as 32-bit words and returns them as little-endian bytes. A region
 * is first filled with pseudo-random words, then gets its header fields, and is sealed last, since
 * the checksum word must take in everything written before it. What lies between the images keeps
 * the erased value.
 */
#include "tools/board_files/flash_image.h"

#include "infrastructure/pelm/self_test/flash_layout.h"
#include "platform/types.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace board_files {
namespace {

using namespace selftest;

// The sizes of the images that are written, in bytes.
constexpr u32 kStartupSize = 0x11000;
constexpr u32 kStoredSize = 0x32000;
constexpr u32 kFileSystemSize = 0x28000;

constexpr u32 kErased = 0xFFFFFFFF;

// Rounds down, so offsets and sizes have to be multiples of 4.
constexpr u32 inWords(u32 bytes) { return bytes / u32{sizeof(u32)}; }

// Makes the words add up to 0.
void seal(std::span<u32> part) {
    // Overwrites the last word, modulo 2^32: if the others add up to 5, it becomes 0xFFFFFFFB. The
    // part must not be empty.
    part.back() = 0U - std::accumulate(part.begin(), part.end() - 1, u32{0});
}

std::span<u32> filledRegion(std::span<u32> flash, u32 offset, u32 size) {
    const std::span<u32> region = flash.subspan(inWords(offset), inWords(size));
    // Seeded with the offset, so each run produces the same image.
    std::ranges::generate(region, [filler = std::minstd_rand(offset)]() mutable {
        return static_cast<u32>(filler());
    });
    return region;
}

void writeBootImage(std::span<u32> image) {
    image.front() = kBootSignature;
    image[inWords(kStartupSizeAt)] = kStartupSize;
    image[inWords(kStoredSizeAt)] = kStoredSize;
    // The startup part and the remaining 0x21000 bytes are sealed separately, so each adds up to 0
    // by itself.
    seal(image.first(inWords(kStartupSize)));
    seal(image.subspan(inWords(kStartupSize)));
}

// The signature's characters, little-endian and padded with 0 up to the size field.
void writeFileSystem(std::span<u32> image) {
    // The filler has to go first, because the characters are combined with OR.
    std::ranges::fill(image.first(inWords(kImageSizeAt)), 0U);
    for (std::size_t at = 0; at < kFileSystemSignature.size(); ++at) {
        // Character 5 goes to word 1, shifted by 8 bits. The cast to u8 keeps a negative char from
        // setting the higher bits.
        image[at / sizeof(u32)] |= u32{static_cast<u8>(kFileSystemSignature[at])}
                                   << (8 * (at % sizeof(u32)));
    }
    image[inWords(kImageSizeAt)] = kFileSystemSize;
    seal(image);
}

} // namespace

std::string buildFlashImage() {
    // The file system ends the device, so the boot images have to lie below it.
    std::vector<u32> flash(inWords(kFileSystemOffset + kFileSystemSize), kErased);
    for (const u32 offset : kBootImageOffsets) {
        writeBootImage(filledRegion(flash, offset, kStoredSize));
    }
    writeFileSystem(filledRegion(flash, kFileSystemOffset, kFileSystemSize));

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
