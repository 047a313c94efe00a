/*
 * Runs short display lists on a drawing unit and compares the 16 by 8 surface, turned into text,
 * with a picture in the test. Half-transparent drawing makes double coverage visible, since a
 * pixel blended twice is no longer exactly half the colour. Planes allocated before and after the
 * surface show writes that miss it. Further tests cover faulty lists, random operands and the
 * arena that hands out video memory.
 */
#include "tests/support/drawing_rig.h"

#include <gmock/gmock.h>

namespace {

namespace dl = EglDisplayList;
using testing::HasSubstr;

// The top bit is set as well as the five blue ones, so a drawn pixel differs from the zeros of a
// cleared surface.
constexpr u16 kBlue = 0x801F;

class DrawingUnitTest : public testing::Test, public DrawingRig {
protected:
    DrawingUnitTest() {
        drawOn(surface);
        set(dl::kRegColour, kBlue);
        set(dl::kRegAlpha, 128);
        set(dl::kRegBlendMode, dl::kBlendOpaque);
    }

    // '#' is the colour, '+' half of it, '?' anything else that was drawn.
    std::string drawn(const std::vector<u32>& words) {
        // Clears what an earlier list drew, so each picture shows this list alone.
        std::ranges::fill(surface.pixels, 0);
        EXPECT_EQ(run(words).fault, "");
        std::string text;
        for (int y = 0; y < surface.height; ++y) {
            // Each row starts with a line break, which matches the raw strings that open with one.
            text += '\n';
            for (int x = 0; x < surface.width; ++x) {
                const u16 pixel = surface.at(x, y);
                // Half of blue is 31 * 128 / 255, rounded to 16, with the top bit set: 0x8010.
                text += pixel == 0 ? '.' : pixel == kBlue ? '#' : pixel == 0x8010 ? '+' : '?';
            }
        }
        return text;
    }

    // The surface sits between two planes that no test draws on; tests check them for stray
    // writes.
    Plane<u16> before = blank<u16>(16, 8);
    Plane<u16> surface = blank<u16>(16, 8);
    Plane<u16> after = blank<u16>(16, 8);
};

// The triangle's three corners each belong to two lines, yet must come out as '+', so the shared
// pixel is blended once. The last line uses mode 2 without translucency: it is three rows deep,
// starts one column before x = 11 and is cut off at the surface's right edge.
TEST_F(DrawingUnitTest, TranslucentThinLinesCoverBothEndsAndEachCornerOnce) {
    set(dl::kRegLineMode, dl::lineMode(0, true));
    EXPECT_EQ(drawn({dl::kThinLine, dl::xy16(1, 1), dl::kThinLineTo, dl::xy16(6, 1), //
                     dl::kThinLine, dl::xy16(6, 1), dl::kThinLineTo, dl::xy16(6, 6), //
                     dl::kThinLine, dl::xy16(6, 6), dl::kThinLineTo, dl::xy16(1, 1), //
                     dl::registerWrite(dl::kRegLineMode), dl::lineMode(2, false),    //
                     dl::kThinLine, dl::xy16(11, 3), dl::kThinLineTo, dl::xy16(30, 3)}),
              R"(
................
.++++++.........
..+...+...######
...+..+...######
....+.+...######
.....++.........
......+.........
................)");
}

// Colour comes from the pen packet, as the colour register is zero here. At width setting 4 a line
// reaches two pixels to either side, so the polyline through y = 2 covers rows 0 to 4. Its end at
// (6, 4) runs on to row 6, while the single line from (12, 2) to (12, 4) stops at its end points.
TEST_F(DrawingUnitTest, WideLinesFillTheirCornersOnce) {
    set(dl::kRegLineMode, dl::lineMode(4, true));
    set(dl::kRegColour, 0);
    EXPECT_EQ(drawn({dl::kWideLinePen, kBlue, //
                     dl::kWidePolyline, dl::kVertex, dl::xy16(-9, 2), dl::kVertex, dl::xy16(6, 2),
                     dl::kVertex, dl::xy16(6, 4), dl::kWideLineEnd, //
                     dl::kWideLine, dl::kVertex, dl::xy16(12, 2), dl::kVertex, dl::xy16(12, 4),
                     dl::kWideLineEnd}),
              R"(
+++++++++.......
+++++++++.......
+++++++++.+++++.
+++++++++.+++++.
+++++++++.+++++.
....+++++.......
....+++++.......
................)");
}

// The two triangles share the edge from (6, 0) to (6, 8), and a seam would show there as a gap or
// a '?'. The clip values are inclusive: columns 0 to 8 and rows 0 to 5 are kept, so the diamond
// loses its right tip and its lower rows.
TEST_F(DrawingUnitTest, FanHasNoSeamsAndObeysTheClipRectangle) {
    set(dl::kRegBlendMode, dl::kBlendTranslucent);
    set(dl::kRegMode, dl::kPixelMode16 | dl::kClipOn);
    EXPECT_EQ(drawn({dl::registerWrite(dl::kRegClip, 4), 0, 8, 0, 5, //
                     dl::kFan, dl::xy16(6, 0),                       //
                     dl::kFanEdgeFrom, dl::xy16(10, 4), dl::kFanEdgeTo, dl::xy16(6, 8),
                     dl::kFanEdgeFrom, dl::xy16(6, 8), dl::kFanEdgeTo, dl::xy16(2, 4)}),
              R"(
................
.....++.........
....++++........
...++++++.......
..+++++++.......
...++++++.......
................
................)");
}

// The first fill spans x from -3 to 1 and y from -3 to 0, so only two pixels of it land on the
// surface. The copy then moves a 6 by 6 block one pixel down and right within the same surface.
// Were it to read pixels it had just written, the mark at (0, 0) would smear along the diagonal.
TEST_F(DrawingUnitTest, FillStopsAtTheSurfaceEdgesAndCopiesMayOverlap) {
    const u32 at = surface.address;
    EXPECT_EQ(drawn({dl::kFill, dl::xy16(-3, -3), dl::wh12(5, 4), //
                     dl::kFill, dl::xy16(14, 1), dl::wh12(9, 1),  //
                     dl::kFill, dl::xy16(3, 2), dl::wh12(1, 1),   //
                     dl::kCopy, at, 16, dl::xy12(0, 0), at, 16, dl::xy12(1, 1), dl::wh12(6, 6)}),
              R"(
##..............
.##...........##
................
....#...........
................
................
................
................)");
    EXPECT_THAT(before.pixels, testing::Each(0));
}

TEST_F(DrawingUnitTest, AFaultEndsTheListWithoutTouchingMemory) {
    // One row of 16 two-byte pixels fits between here and the end of video memory, so the second
    // row of a copy falls outside.
    constexpr u32 kLastRow = sim::VideoArena::kEndAddress - 32;
    const u32 size = dl::wh12(16, 2);
    const struct {
        std::vector<u32> words;
        const char* fault;
    } cases[] = {
        {{0x12345678}, "unknown packet 0x12345678"},
        {{dl::registerWrite(0x7000), 1}, "unknown register"},
        {{dl::kCopy, 0, 16, 0, surface.address, 16, 0, size}, "outside video memory"},
        {{dl::kCopy, before.address, 16, 0, kLastRow, 16, 0, size}, "outside video memory"},
        {{dl::kCopy, before.address, ~0U, 0, surface.address, 16, 0, size}, "outside video memory"},
        {{dl::kCopy, before.address + 1, 16, 0, surface.address, 16, 0, size}, "odd address"},
        {{dl::kAlphaMapBlend, before.address, 16, 0, 16, 0, 0, size}, "outside video memory"},
        {{dl::kThinLine, 0, 0, 0}, "unexpected word"},
        {{dl::kQuad, dl::kVertex}, "list ends inside a packet"},
    };
    // Copies each case, since the table is const and the list is extended below.
    for (auto [words, fault] : cases) {
        // A fill follows each bad packet, so the surface stays zero only if the list really stops.
        // In the last case these three words are taken as operands of the vertex, which needs
        // four, so the list still ends too early.
        words.insert(words.end(), {dl::kFill, 0, size});
        EXPECT_THAT(run(words).fault, HasSubstr(fault));
        EXPECT_THAT(surface.pixels, testing::Each(0)) << fault;
    }
    // kEndOfList is no fault, but nothing after it may be drawn either.
    EXPECT_EQ(run({dl::kEndOfList, dl::kInterrupt, dl::kFill, 0, size}).pixels, 0U);
}

// Mainly for the sanitizers: whatever the operands, the unit stays inside its own memory.
TEST_F(DrawingUnitTest, SurvivesRandomOperands) {
    // The fixed seed repeats the same operands on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    // The random shift spreads the values over all magnitudes; without it nearly all would be
    // huge.
    const auto word = [&] { return static_cast<u32>(random()) >> (random() % 32); };
    useFilteredTexture(before);
    set(dl::kRegMode, dl::kPixelMode16 | dl::kClipOn);
    run({dl::registerWrite(dl::kRegClip, 4), 0, 15, 0, 7});
    for (int round = 0; round < 2000; ++round) {
        const auto coordinate = [&] { return random() % 2 == 0 ? word() : 0 - word(); };
        std::vector<u32> quad{dl::kQuad};
        for (int corner = 0; corner < 4; ++corner) {
            quad.insert(quad.end(),
                        {dl::kVertex, coordinate(), coordinate(), coordinate(), coordinate()});
        }
        quad.push_back(dl::kQuadEnd);
        // Quads must accept any coordinates without a fault. The results of the packets below
        // aren't checked, as random operands such as addresses may well be refused.
        EXPECT_EQ(run(quad).fault, "");
        run({dl::kRectangle, coordinate(), coordinate(), 0, 0, 0, coordinate(), 0, 0, word()});
        run({dl::kWideLine, dl::kVertex, word(), dl::kVertex, word(), dl::kWideLineEnd});
        run({dl::kAlphaMapBlend, word(), word(), word(), word(), word(), word(), word()});
    }
    EXPECT_THAT(after.pixels, testing::Each(0));
}

TEST(VideoArenaTest, ReusesFreedBlocksZeroedAndKnowsItsBounds) {
    sim::VideoArena arena;
    u8* const first = arena.allocate(100);
    u8* const second = arena.allocate(1);
    EXPECT_EQ(arena.addressOf(first, 100), sim::VideoArena::kFirstAddress);
    // Blocks are spaced in steps of 64 bytes, so 100 takes up 128.
    EXPECT_EQ(second - first, 128);

    first[99] = 1;
    arena.free(first, 100);
    // 129 bytes don't fit the freed 128, so the block goes behind the second one; the request for
    // exactly 128 then fills the hole.
    EXPECT_EQ(arena.allocate(129), second + 64);
    EXPECT_EQ(arena.allocate(128), first);
    EXPECT_EQ(first[99], 0);

    EXPECT_EQ(arena.allocate(sim::VideoArena::kEndAddress - 0x1000), nullptr);
    EXPECT_EQ(arena.addressOf(first, sim::VideoArena::kEndAddress), std::nullopt);
    EXPECT_EQ(arena.addressOf(&arena, 1), std::nullopt);
}

} // namespace
