// Mends the checksum of every chunk of a PNG file, so that a fuzzer's changes reach the decoder
// instead of ending at the first chunk that they touched. The rest is left as it is.
#pragma once

#include "platform/types.h"

#include <zlib.h>

#include <span>
#include <string>

namespace fuzzing {

inline std::string withChunkChecksums(std::span<const u8> input) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kLengthSize = 4;
    constexpr std::size_t kTypeSize = 4;
    constexpr std::size_t kChecksumSize = 4;
    std::string file(reinterpret_cast<const char*>(input.data()), input.size());
    const auto byteAt = [&file](std::size_t at) { return u32{static_cast<u8>(file[at])}; };

    std::size_t chunk = kSignatureSize;
    while (chunk + kLengthSize + kTypeSize + kChecksumSize <= file.size()) {
        const u32 length = byteAt(chunk) << 24 | byteAt(chunk + 1) << 16 | byteAt(chunk + 2) << 8 |
                           byteAt(chunk + 3);
        const std::size_t typed = kTypeSize + length;
        const std::size_t checksumAt = chunk + kLengthSize + typed;
        if (length > file.size() || checksumAt + kChecksumSize > file.size()) {
            break;
        }
        const auto* const covered =
            reinterpret_cast<const Bytef*>(file.data() + chunk + kLengthSize);
        const auto checksum = static_cast<u32>(crc32(0, covered, static_cast<uInt>(typed)));
        for (std::size_t byte = 0; byte < kChecksumSize; ++byte) {
            file[checksumAt + byte] = static_cast<char>(checksum >> (24 - 8 * byte));
        }
        chunk = checksumAt + kChecksumSize;
    }
    return file;
}

} // namespace fuzzing
