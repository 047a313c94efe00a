/*
 * Reads the flash device through a file handle and adds up its contents as 32-bit words, one block
 * at a time, so that large images need little memory.
 */
#include "infrastructure/pelm/self_test/flash_reader.h"

#include <algorithm>
#include <limits>

namespace selftest {
namespace {

constexpr std::size_t kBlockSize = 65536;

} // namespace

u32 wordAt(std::span<const u8> bytes, std::size_t offset) {
    u32 word = 0;
    for (std::size_t byte = 0; byte < sizeof word && offset + byte < bytes.size(); ++byte) {
        word |= u32{bytes[offset + byte]} << (8 * byte);
    }
    return word;
}

FlashReader::FlashReader() : mDevice(platform::openFile(kDevice)), mBlock(kBlockSize) {}

bool FlashReader::read(u64 offset, std::span<u8> bytes) {
    // The offset must fit the long that fseek takes, and a short read counts as failure.
    return mDevice && offset <= u64{std::numeric_limits<long>::max()} &&
           std::fseek(mDevice.get(), static_cast<long>(offset), SEEK_SET) == 0 &&
           std::fread(bytes.data(), 1, bytes.size(), mDevice.get()) == bytes.size();
}

std::optional<u32> FlashReader::sumWords(u64 offset, u64 length) {
    // The sum wraps at 32 bits. Blocks are a multiple of four bytes, so no word straddles two of
    // them.
    u32 sum = 0;
    for (u64 done = 0; done < length; done += kBlockSize) {
        const auto size = static_cast<std::size_t>(std::min<u64>(length - done, kBlockSize));
        const std::span<u8> block(mBlock.data(), size);
        if (!read(offset + done, block)) {
            return std::nullopt;
        }
        for (std::size_t at = 0; at < size; at += sizeof sum) {
            sum += wordAt(block, at);
        }
    }
    return sum;
}

} // namespace selftest
