// Reads and sums stretches of the flash device. One thread uses a reader at a time.
#pragma once

#include "platform/files.h"
#include "platform/types.h"

#include <optional>
#include <span>
#include <vector>

namespace selftest {

// Little-endian; bytes beyond the end count as 0.
u32 wordAt(std::span<const u8> bytes, std::size_t offset);

// Both operations fail when the device could not be opened or does not hold all that is asked for.
class FlashReader {
public:
    static constexpr const char* kDevice = "/dev/fs0";

    FlashReader();

    [[nodiscard]] bool isOpen() const { return mDevice != nullptr; }

    bool read(u64 offset, std::span<u8> bytes);
    std::optional<u32> sumWords(u64 offset, u64 length);

private:
    platform::File mDevice;
    std::vector<u8> mBlock;
};

} // namespace selftest
