/*
 * Checks that the arena returns a freed block as zeros without disturbing the blocks on either
 * side. All three are filled with a non-zero byte, the middle one is freed and allocated again,
 * and then each is examined.
 */
#include "sim/board/video_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace {

constexpr u8 kDrawnOn = 0xA5;

bool allAre(std::span<const u8> bytes, u8 value) {
    return std::ranges::all_of(bytes, [value](u8 byte) { return byte == value; });
}

// Blocks that start and end inside host pages, so that both the pages handed back and the bytes
// around them are covered.
TEST(VideoArena, GivesABlockBackAsZerosAndLeavesItsNeighboursAlone) {
    sim::VideoArena arena;
    constexpr u32 kBefore = 1000;
    // Longer than three pages, so whole pages lie inside it with partly used ones at its ends.
    constexpr u32 kBlock = 3 * 4096 + 1000;
    u8* const before = arena.allocate(kBefore);
    u8* const block = arena.allocate(kBlock);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(allAre({block, kBlock}, 0));

    std::ranges::fill(std::span(before, kBefore), kDrawnOn);
    std::ranges::fill(std::span(block, kBlock), kDrawnOn);
    u8* const after = arena.allocate(kBefore);
    ASSERT_NE(after, nullptr);
    std::ranges::fill(std::span(after, kBefore), kDrawnOn);

    arena.free(block, kBlock);
    u8* const again = arena.allocate(kBlock);
    // Only if the same place comes back do the checks below say anything about clearing.
    ASSERT_EQ(again, block);
    EXPECT_TRUE(allAre({again, kBlock}, 0));
    EXPECT_TRUE(allAre({before, kBefore}, kDrawnOn));
    EXPECT_TRUE(allAre({after, kBefore}, kDrawnOn));
}

} // namespace
