/*
 * Checks the images in the flash on a thread of its own and reports the failures as a bit mask.
 * Each region pairs an offset with the check for its kind of image; the header is read first and
 * then steers which stretches are summed. A verdict other than Sound sets the region's bit and
 * prints a line. The mask reaches the caller only through the callback, which runs on the test
 * thread.
 */
#include "infrastructure/pelm/self_test/rom_test.h"

#include "infrastructure/pelm/self_test/flash_layout.h"
#include "infrastructure/pelm/self_test/flash_reader.h"
#include "platform/threads.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

using namespace selftest;

namespace {

constexpr u64 kWordSize = sizeof(u32);
using Header = std::array<u8, 256>;

// What is wrong with an image, for the line that names it.
enum class Verdict { Sound, CutShort, BadHeader, BadChecksum };

const char* describe(Verdict verdict) {
    switch (verdict) {
    case Verdict::CutShort: return "is cut short";
    case Verdict::BadHeader: return "has a damaged header";
    case Verdict::BadChecksum: return "fails its checksum";
    case Verdict::Sound: break;
    }
    return "is sound";
}

// Widening to 64 bits lets 0x80000000 become 2147483648 without overflow. The words 2 and
// 0xFFFFFFFE both give 2.
i64 magnitude(u32 word) { return std::llabs(static_cast<i32>(word)); }

// The boot loader accepts the sum or its negation as the checksum.
Verdict checkPart(FlashReader& flash, u64 begin, u64 end) {
    // The ends come from sizes in the header, which may be damaged. A part too short for its
    // checksum word is refused here, before the subtraction below could wrap round.
    if (end < begin + kWordSize) {
        return Verdict::BadHeader;
    }
    // The last word is left out of the sum, as it is the checksum to compare with.
    const auto sum = flash.sumWords(begin, end - kWordSize - begin);
    const auto checksum = flash.sumWords(end - kWordSize, kWordSize);
    if (!sum || !checksum) {
        return Verdict::CutShort;
    }
    return magnitude(*sum) == magnitude(*checksum) ? Verdict::Sound : Verdict::BadChecksum;
}

Verdict checkBootImage(FlashReader& flash, u64 offset, const Header& header) {
    if (wordAt(header, 0) != kBootSignature) {
        return Verdict::BadHeader;
    }
    // Both sizes count from the start of the image. With 0x1000 and 0x5000, the start-up part
    // covers the first 0x1000 bytes and the file system the 0x4000 after them.
    const u64 startupEnd = offset + wordAt(header, kStartupSizeAt);
    const u64 storedEnd = offset + wordAt(header, kStoredSizeAt);
    const Verdict startup = checkPart(flash, offset, startupEnd);
    return startup != Verdict::Sound ? startup : checkPart(flash, startupEnd, storedEnd);
}

Verdict checkFileSystem(FlashReader& flash, u64 offset, const Header& header) {
    const auto signature = std::span(header).first(kFileSystemSignature.size());
    if (!std::equal(signature.begin(), signature.end(), kFileSystemSignature.begin())) {
        std::printf("signature error. Should be imgefs, reported= [");
        for (const u8 character : signature) {
            std::printf(" %c", character);
        }
        std::puts("]");
        return Verdict::BadHeader;
    }
    const u32 size = wordAt(header, kImageSizeAt);
    // A size of 0 would add up to 0 and pass as sound, so the size must at least reach past its
    // own field's offset.
    if (size <= kImageSizeAt) {
        return Verdict::BadHeader;
    }
    const auto sum = flash.sumWords(offset, size);
    if (!sum) {
        return Verdict::CutShort;
    }
    // The checksum word is part of the sum here, and the total wraps to 0 at 32 bits.
    return *sum == 0 ? Verdict::Sound : Verdict::BadChecksum;
}

struct Region {
    u64 offset;
    Verdict (*check)(FlashReader& flash, u64 offset, const Header& header);
};

// In the order of their result bits.
constexpr std::array kRegions{
    Region{kBootImageOffsets[0], checkBootImage},
    Region{kBootImageOffsets[1], checkBootImage},
    Region{kFileSystemOffset, checkFileSystem},
};
// Three regions give 7, one bit for each.
constexpr u32 kAllRegions = (1U << kRegions.size()) - 1;

// Each image that fails also gets a line that says why, for whoever mends the flash image.
u32 findFailedRegions() {
    FlashReader flash;
    if (!flash.isOpen()) {
        std::fprintf(stderr, "hmi: flash %s cannot be opened, so every image fails the ROM test\n",
                     FlashReader::kDevice);
        return kAllRegions;
    }
    u32 failed = 0;
    for (std::size_t bit = 0; bit < kRegions.size(); ++bit) {
        const Region& region = kRegions[bit];
        Header header{};
        // An image whose 256 header bytes cannot be read in full counts as cut short, and its
        // check is not run.
        const Verdict verdict = flash.read(region.offset, header)
                                    ? region.check(flash, region.offset, header)
                                    : Verdict::CutShort;
        if (verdict != Verdict::Sound) {
            std::fprintf(stderr, "hmi: flash %s: the image at 0x%06llX %s\n", FlashReader::kDevice,
                         static_cast<unsigned long long>(region.offset), describe(verdict));
            // The loop goes on after a failure, so one run reports them all: if the first boot
            // image and the file system fail, the result is 1 + 4 = 5.
            failed |= 1U << bit;
        }
    }
    return failed;
}

void rom_test_thread(void* callback) {
    // The callback travels as the thread's argument and is cast back to its own type before the
    // call. It gets 0 when every image is sound.
    reinterpret_cast<RomTestCallback>(callback)(findFailedRegions());
}

} // namespace

RomTestStart start_rom_test(int priority, RomTestCallback callback) {
    if (callback == nullptr) {
        std::printf("%s, %s, line %d rom_test_callback is NULL! Exiting\n", __FILE_NAME__, __func__,
                    __LINE__);
        return RomTestStart::NoCallback;
    }
    // A priority of 0 or less means the caller's own. The thread is detached, so nobody has to
    // join it.
    const platform::ThreadAttributes attributes{
        .name = "rom_test_thread",
        .priority = priority > 0 ? priority : platform::currentPriority(),
        .detached = true};
    platform::ThreadId thread = platform::kNoThread;
    const int error = platform::createThread(thread, attributes, rom_test_thread,
                                             reinterpret_cast<void*>(callback));
    if (error != 0) {
        // The thread call returns its error code, which is passed on in errno for the caller to
        // read.
        errno = error;
        return RomTestStart::NoThread;
    }
    return RomTestStart::Started;
}
