#include "infrastructure/pelm/self_test/rom_test.h"

#include "infrastructure/pelm/self_test/flash_layout.h"
#include "infrastructure/pelm/self_test/flash_reader.h"
#include "platform/threads.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

using namespace selftest;

namespace {

constexpr u64 kWordSize = sizeof(u32);
using Header = std::array<u8, 256>;

i64 magnitude(u32 word) { return std::llabs(static_cast<i32>(word)); }

// The boot loader accepts the sum or its negation as the checksum.
bool partIsSound(FlashReader& flash, u64 begin, u64 end) {
    if (end < begin + kWordSize) {
        return false;
    }
    const auto sum = flash.sumWords(begin, end - kWordSize - begin);
    const auto checksum = flash.sumWords(end - kWordSize, kWordSize);
    return sum && checksum && magnitude(*sum) == magnitude(*checksum);
}

bool bootImageIsSound(FlashReader& flash, u64 offset, const Header& header) {
    const u64 startupEnd = offset + wordAt(header, kStartupSizeAt);
    const u64 storedEnd = offset + wordAt(header, kStoredSizeAt);
    return wordAt(header, 0) == kBootSignature && partIsSound(flash, offset, startupEnd) &&
           partIsSound(flash, startupEnd, storedEnd);
}

bool fileSystemIsSound(FlashReader& flash, u64 offset, const Header& header) {
    const auto signature = std::span(header).first(kFileSystemSignature.size());
    if (!std::equal(signature.begin(), signature.end(), kFileSystemSignature.begin())) {
        std::printf("signature error. Should be imgefs, reported= [");
        for (const u8 character : signature) {
            std::printf(" %c", character);
        }
        std::puts("]");
        return false;
    }
    const u32 size = wordAt(header, kImageSizeAt);
    return size > kImageSizeAt && flash.sumWords(offset, size) == 0U;
}

struct Region {
    u64 offset;
    bool (*isSound)(FlashReader& flash, u64 offset, const Header& header);
};

// In the order of their result bits.
constexpr std::array kRegions{
    Region{kBootImageOffsets[0], bootImageIsSound},
    Region{kBootImageOffsets[1], bootImageIsSound},
    Region{kFileSystemOffset, fileSystemIsSound},
};

u32 findFailedRegions() {
    FlashReader flash;
    u32 failed = 0;
    for (std::size_t bit = 0; bit < kRegions.size(); ++bit) {
        const Region& region = kRegions[bit];
        Header header{};
        if (!flash.read(region.offset, header) || !region.isSound(flash, region.offset, header)) {
            failed |= 1U << bit;
        }
    }
    return failed;
}

void rom_test_thread(void* callback) {
    reinterpret_cast<RomTestCallback>(callback)(findFailedRegions());
}

} // namespace

RomTestStart start_rom_test(int priority, RomTestCallback callback) {
    if (callback == nullptr) {
        std::printf("%s, %s, line %d rom_test_callback is NULL! Exiting\n", __FILE_NAME__, __func__,
                    __LINE__);
        return RomTestStart::NoCallback;
    }
    const platform::ThreadAttributes attributes{
        .name = "rom_test_thread",
        .priority = priority > 0 ? priority : platform::currentPriority(),
        .detached = true};
    platform::ThreadId thread = platform::kNoThread;
    const int error = platform::createThread(thread, attributes, rom_test_thread,
                                             reinterpret_cast<void*>(callback));
    if (error != 0) {
        errno = error;
        return RomTestStart::NoThread;
    }
    return RomTestStart::Started;
}
