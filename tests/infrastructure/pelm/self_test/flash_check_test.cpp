#include "infrastructure/pelm/self_test/rom_test.h"
#include "platform/clock.h"
#include "tests/support/flash_copy.h"

#include <gmock/gmock.h>

namespace {

std::optional<u32> runRomTest() {
    static std::optional<u32> result;
    result.reset();
    EXPECT_EQ(start_rom_test(9, [](u32 failed) { result = failed; }), RomTestStart::Started);
    platform::sleepFor(1ms);
    return result;
}

TEST(RomTest, FailsExactlyTheRegionThatIsDamaged) {
    FlashCopy flash;
    const std::string sound = flash.bytes;
    const struct {
        const char* damage;
        std::size_t offset;
        std::string_view bytes;
        u32 failed;
    } cases[] = {
        {"outside every image", 0x1000, "x", 0b000},
        {"signature", 0x020000, "x", 0b001},
        {"start-up part, second block", 0x030100, "x", 0b001},
        {"start-up part", 0x220100, "x", 0b010},
        {"file-system part", 0x251FF0, "x", 0b010},
        {"checksum", 0x251FFF, "x", 0b010},
        {"start-up size of 0", 0x020020, {"\0\0\0\0", 4}, 0b001},
        {"stored size beyond the device", 0x220024, "\xFC\xFF\xFF\xFF", 0b010},
        {"file system's signature", 0x400005, "x", 0b100},
        {"file system's last byte", 0x427FFF, "x", 0b100},
        {"image size of 0", 0x400008, {"\0\0\0\0", 4}, 0b100},
        {"image size beyond the device", 0x400008, "\x01\x01\x01\x01", 0b100},
    };
    for (const auto& [damage, offset, bytes, failed] : cases) {
        flash.bytes = sound;
        flash.bytes.replace(offset, bytes.size(), bytes);
        flash.install();
        EXPECT_EQ(runRomTest(), failed) << damage;
    }
}

TEST(RomTest, WhatCannotBeReadHasFailed) {
    FlashCopy flash;
    EXPECT_EQ(runRomTest(), 0b111U);

    flash.bytes.resize(0x220080);
    flash.install();
    EXPECT_EQ(runRomTest(), 0b110U);
}

TEST(RomTest, NeedsACallback) { EXPECT_EQ(start_rom_test(9, nullptr), RomTestStart::NoCallback); }

} // namespace
