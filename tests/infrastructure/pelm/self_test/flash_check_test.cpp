/*
 * Runs the ROM test on a copy of the flash that is damaged in one place at a time, and compares
 * both the result and the line written to stderr. The result has one bit for each image: bit 0 for
 * the one at 0x020000, bit 1 for 0x220000 and bit 2 for 0x400000. A change to the copy's bytes
 * counts only once install() has been called, so that call comes after the damage and before the
 * run.
 */
#include "infrastructure/pelm/self_test/flash_layout.h"
#include "infrastructure/pelm/self_test/flash_reader.h"
#include "infrastructure/pelm/self_test/rom_test.h"
#include "platform/clock.h"
#include "tests/support/flash_copy.h"

#include <gmock/gmock.h>

namespace {

std::optional<u32> runRomTest() {
    // Static, because the callback has no capture and may come after this function has gone on. It
    // is emptied for each run, so a callback that never came gives no value instead of the last
    // one.
    static std::optional<u32> result;
    result.reset();
    EXPECT_EQ(start_rom_test(9, [](u32 failed) { result = failed; }), RomTestStart::Started);
    platform::sleepFor(1ms);
    return result;
}

// And says why, on a line of its own.
std::optional<u32> runRomTest(std::string& said) {
    testing::internal::CaptureStderr();
    const std::optional<u32> failed = runRomTest();
    said = testing::internal::GetCapturedStderr();
    return failed;
}

// Makes the start-up part of the boot image that holds `damage` add up to 0 again, as the image's
// builder sealed it, so that the damage is found only past that part.
void resealStartupPart(std::string& flash, std::size_t damage) {
    std::size_t image = 0;
    // The last image that starts at or before the damage wins, which needs the offsets in
    // ascending order. Damage at 0x220024 belongs to the image at 0x220000.
    for (const u32 offset : selftest::kBootImageOffsets) {
        if (offset <= damage) {
            image = offset;
        }
    }
    const std::span words(reinterpret_cast<const u8*>(flash.data()), flash.size());
    // The checksum is the last word of the start-up part, whose size is read from the image's own
    // header. That size must therefore be intact.
    const std::size_t checksumAt =
        image + selftest::wordAt(words, image + selftest::kStartupSizeAt) - 4;
    u32 sum = 0;
    for (std::size_t at = image; at < checksumAt; at += 4) {
        sum += selftest::wordAt(words, at);
    }
    // The sum wraps at 32 bits, so its negative brings the total to 0: a sum of 5 gives
    // 0xFFFFFFFB.
    const u32 checksum = 0U - sum;
    for (std::size_t byte = 0; byte < 4; ++byte) {
        // Stored with the low byte first.
        flash[checksumAt + byte] = static_cast<char>(checksum >> (8 * byte));
    }
}

TEST(RomTest, FailsExactlyTheRegionThatIsDamagedAndSaysWhy) {
    FlashCopy flash;
    const std::string sound = flash.bytes;
    const struct {
        const char* damage;
        std::size_t offset;
        // A view with a length, because a literal of zero bytes would otherwise count as empty and
        // damage nothing.
        std::string_view bytes;
        u32 failed;
        const char* said;
        bool resealed = false; // the start-up part's checksum is made to hold again
    } cases[] = {
        {"outside every image", 0x1000, "x", 0b000, ""},
        {"signature", 0x020000, "x", 0b001, "0x020000 has a damaged header"},
        {"start-up part, second block", 0x030100, "x", 0b001, "0x020000 fails its checksum"},
        {"start-up part", 0x220100, "x", 0b010, "0x220000 fails its checksum"},
        {"file-system part", 0x251FF0, "x", 0b010, "0x220000 fails its checksum"},
        {"checksum", 0x251FFF, "x", 0b010, "0x220000 fails its checksum"},
        {"start-up size of 0", 0x020020, {"\0\0\0\0", 4}, 0b001, "0x020000 has a damaged header"},
        {"stored size beyond the device", 0x220024, "\xFC\xFF\xFF\xFF", 0b010,
         "0x220000 is cut short", true},
        {"file system's signature", 0x400005, "x", 0b100, "0x400000 has a damaged header"},
        {"file system's last byte", 0x427FFF, "x", 0b100, "0x400000 fails its checksum"},
        {"image size of 0", 0x400008, {"\0\0\0\0", 4}, 0b100, "0x400000 has a damaged header"},
        {"image size beyond the device", 0x400008, "\x01\x01\x01\x01", 0b100,
         "0x400000 is cut short"},
    };
    for (const auto& [damage, offset, bytes, failed, why, resealed] : cases) {
        // Starts from the sound bytes again, so that the damage of one row does not carry over to
        // the next.
        flash.bytes = sound;
        flash.bytes.replace(offset, bytes.size(), bytes);
        if (resealed) {
            // Without this the damaged size, which lies in the start-up part, would already fail
            // that part's checksum, and the check of the size itself would not be reached. It must
            // follow the replacement, since the sum includes the damage.
            resealStartupPart(flash.bytes, offset);
        }
        flash.install();
        std::string said;
        EXPECT_EQ(runRomTest(said), failed) << damage;
        EXPECT_EQ(said, *why == '\0'
                            ? ""
                            : "hmi: flash /dev/fs0: the image at " + std::string(why) + "\n")
            << damage;
    }
}

TEST(RomTest, WhatCannotBeReadHasFailed) {
    FlashCopy flash;
    std::string said;
    // Nothing has been installed yet, so there is no flash to open and all three bits are set.
    EXPECT_EQ(runRomTest(said), 0b111U);
    EXPECT_EQ(said, "hmi: flash /dev/fs0 cannot be opened, so every image fails the ROM test\n");

    // Ends 0x80 bytes into the second image. The first is still whole and passes, the second lacks
    // its body and the third is missing altogether.
    flash.bytes.resize(0x220080);
    flash.install();
    EXPECT_EQ(runRomTest(said), 0b110U);
    EXPECT_EQ(said, "hmi: flash /dev/fs0: the image at 0x220000 is cut short\n"
                    "hmi: flash /dev/fs0: the image at 0x400000 is cut short\n");
}

TEST(RomTest, NeedsACallback) { EXPECT_EQ(start_rom_test(9, nullptr), RomTestStart::NoCallback); }

} // namespace
