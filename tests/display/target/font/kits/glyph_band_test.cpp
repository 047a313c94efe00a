/*
 * Checks how the band hands out columns: as a ring that evicts unreferenced glyphs in its way and
 * steps over referenced ones. The fixture's place() also does the caller's share, giving a placed
 * glyph a nonzero address and its reference count. An address that has gone back to 0 therefore
 * shows an eviction.
 */
#include "display/target/font/glyph_band.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>

namespace {

class Band : public testing::Test {
protected:
    static constexpr std::size_t kEntries = 100;

    // The glyph's column, or -1.
    int place(std::size_t index, int width, u32 references = 0) {
        tFontChar& glyph = mGlyphs.at(index);
        glyph = {.width = static_cast<u8>(width)};
        if (!mBand.place(glyph)) {
            return -1;
        }
        glyph.address = 1;
        glyph.referenceCount = references;
        return glyph.x;
    }

    tFontCache mBand{kEntries};
    std::array<tFontChar, kEntries + 2> mGlyphs;
};

TEST_F(Band, FillsAsARingAndStepsOverReferencedGlyphs) {
    for (int index = 0; index < 64; ++index) {
        EXPECT_EQ(place(index, 27, index == 1 ? 1 : 0), index * 32);
    }
    // Widths round up to 8 columns, so 27 takes 32 and the 64 glyphs end at 2048. Back at column
    // 0, 40 columns do not fit before the referenced glyph at 32, so the new one goes to 64 and
    // evicts glyphs 2 and 3.
    EXPECT_EQ(place(64, 40), 64);
    EXPECT_EQ(mGlyphs[0].address, 1U);
    EXPECT_EQ(mGlyphs[2].address, 0U);
    EXPECT_EQ(mGlyphs[3].address, 0U);
    EXPECT_EQ(place(65, 24), 104); // the rest of the gap
    EXPECT_EQ(mGlyphs[4].address, 1U);
}

TEST_F(Band, FullListIsNoRoomEvenWithColumnsToSpare) {
    for (std::size_t index = 0; index < kEntries; ++index) {
        ASSERT_EQ(place(index, 8, 1), static_cast<int>(index) * 8);
    }
    // The 100 glyphs take only 800 columns, so it is the number of entries that runs out.
    EXPECT_EQ(place(kEntries, 8), -1);
    mGlyphs[50].referenceCount = 0;
    EXPECT_EQ(place(kEntries, 8), 400);
}

TEST_F(Band, GlyphsNeverOverlapAndReferencedOnesStay) {
    std::mt19937 random(1); // NOLINT(cert-msc51-cpp): the same cases in every run
    for (int step = 0; step < 20000; ++step) {
        const std::size_t index = random() % kEntries;
        if (mGlyphs[index].referenceCount != 0) {
            mGlyphs[index].referenceCount = 0;
            continue;
        }
        // Taken out first, because place() overwrites the whole entry, column and address
        // included.
        mBand.evict(mGlyphs[index]);
        const auto before = mGlyphs;
        place(index, static_cast<int>(random() % 54), random() % 2);

        std::array<bool, tFontCache::kColumns / 8> taken{};
        for (std::size_t other = 0; other < kEntries; ++other) {
            const tFontChar& glyph = mGlyphs[other];
            if (before[other].referenceCount != 0) {
                ASSERT_TRUE(glyph.address != 0 && glyph.x == before[other].x);
            }
            // Marks each 8-column cell that a placed glyph touches; exchange() returns true if
            // another glyph had marked it already.
            for (int x = glyph.x; glyph.address != 0 && x < glyph.x + glyph.width; x += 8) {
                ASSERT_FALSE(std::exchange(taken.at(x / 8), true));
            }
        }
    }
}

} // namespace
