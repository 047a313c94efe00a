/*
 * Draws shapes and compares the words that this adds to the display list. SetUp opens an update
 * and a frame with known colours, clip and opacity; each test then changes what it needs, and
 * TearDown closes the frame before the update. Most expectations look only at the end of the
 * words, since those in front may set up state. Coordinates are packed with y in the upper half of
 * a word and x in the lower.
 */
#include "display/engine/device/attributes.h"
#include "display/engine/device/emitters.h"
#include "display/engine/device/layers.h"
#include "display/engine/device/shapes.h"
#include "display/target/egl.h"
#include "tests/display/engine/support/engine_fixture.h"

namespace {

namespace dl = EglDisplayList;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Words = std::vector<u32>;

// The device row of the object coordinate y = 0; object rows count upwards from it, so y becomes
// 421 - y.
constexpr i16 kTop = 421;
// Both corners belong to the square, which makes it ten by ten, or 0xA000A as a size.
constexpr gfxRect kSquare{10, 20, 19, 29};

// Compares backwards from the last word. The sizes are checked first, as a shorter list would
// otherwise be read past its beginning.
MATCHER_P(EndsWithWords, tail, "") {
    return arg.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), arg.rbegin());
}

// Each test draws into a frame of its own, which the controller then has to accept.
class ShapesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gfxSelectLayer(0);
        egl_BeginUpdate();
        egl_BeginFrame(gc);
        gfx::clipToDisplay(gc);
        egl_SetAlpha(gc, kFullOpacity);
        egl_SetForeground(gc, 0xFC00);
        egl_SetBackground(gc, 0x801F);
    }

    void TearDown() override {
        egl_EndFrame(gc);
        egl_EndUpdate();
        EngineFixture::TearDown();
    }

    template <typename Drawing>
    Words wordsOf(Drawing draw) {
        // Words are taken from where the list stood before the call to where it stands after it,
        // so the drawing must not start a new list.
        u32* const start = gc.list->write;
        draw();
        return {start, gc.list->write};
    }

    Words rectWords(const gfxRect& rect, bool filled) {
        return wordsOf([&] { EXPECT_EQ(gfxEmitRect(gc, rect, filled), 0); });
    }

    tEglGC& gc = egl_GetGC();
};

TEST_F(ShapesTest, FillsAreClippedAndBlendOnlyWhenTranslucent) {
    // The corner (10, 20) is packed as 0x14000A.
    EXPECT_THAT(rectWords(kSquare, true), EndsWithWords(Words{0x09410000, 0x14000A, 0xA000A}));

    egl_SetAlpha(gc, 128);
    // The blended form gives positions and sizes as whole pixels shifted up by 16 bits.
    EXPECT_THAT(rectWords(kSquare, true),
                ElementsAre(0xF101010A, 1664, 0x05600000, 20 << 16, 10 << 16, 0, 10 << 16, 0,
                            20 << 16, 0, 0, 10 << 16));

    egl_SetAlpha(gc, 255);
    egl_SetClipRect(gc, 15, 0, 100, 22);
    // The clip leaves the columns 15 to 19 and the rows 20 to 22: five wide and three high, or
    // 0x30005, starting at 0x14000F.
    EXPECT_THAT(rectWords(kSquare, true), ElementsAre(0x09410000, 0x14000F, 0x30005));
    // This one ends at column 14, just before the clip. Drawing nothing still counts as success,
    // since rectWords expects a result of 0.
    EXPECT_THAT(rectWords({0, 0, 14, 100}, true), IsEmpty());

    egl_SetAlpha(gc, 0);
    EXPECT_THAT(rectWords(kSquare, true), IsEmpty());
}

TEST_F(ShapesTest, OutlinesAreSegmentsWhenThinAndOneWidenedPathWhenWide) {
    egl_SetLineWidth(gc, 3);
    EXPECT_THAT(rectWords(kSquare, false), Contains(0x73000000).Times(4));

    egl_SetLineWidth(gc, 5);
    // The path runs two pixels outside the square, from (8, 18) by way of (21, 31) and back to
    // where it began.
    EXPECT_THAT(rectWords(kSquare, false),
                EndsWithWords(Words{0xCE000000, 0x801F, 0xF1010109, 4 << 24, 0xE1150000, 0x30000000,
                                    0x120008, 0x30000000, 0x120015, 0x30000000, 0x1F0015,
                                    0x30000000, 0x1F0008, 0x30000000, 0x120008, 0xE3000000}));

    EXPECT_THAT(
        wordsOf([&] {
            gfxEmitLine(gc, {5, 5}, {9, 5});
        }),
        EndsWithWords(Words{0xE1110000, 0x30000000, 0x50005, 0x30000000, 0x50009, 0xE3000000}));
    // A line that ends where it starts adds no words.
    EXPECT_THAT(wordsOf([&] { gfxEmitLine(gc, {5, 5}, {5, 5}); }), IsEmpty());
}

TEST_F(ShapesTest, PolygonsAreFansWithoutTheirClosingPoint) {
    // The last point repeats the first and is dropped, so three vertices remain.
    const std::vector<gfxPoint> triangle{{1, 1}, {9, 1}, {5, 7}, {1, 1}};
    EXPECT_THAT(
        wordsOf([&] { gfxEmitPolygon(gc, triangle, true); }),
        EndsWithWords(Words{0x71FF0000, 0x10001, 0x71FF0001, 0x10009, 0x07620002, 0x70005}));
    // Without the repeated point there are too few points, and the polygon is refused.
    EXPECT_EQ(gfxEmitPolygon(gc, std::span(triangle).first(3), true), -1);
}

TEST_F(ShapesTest, RectangleObjectsAreFlippedAndBecomeFansWhenRotated) {
    const gfxDrawAttributes attributes{.fg = gfxRgb(0, 255, 0), .clip = gfxGetClipBounds()};
    const auto draw = [&](bool filled, const gfxTransform& world) {
        return wordsOf(
            [&] { gfxDrawRect(gfxCurrentLayerDevice(), gc, attributes, kSquare, filled, world); });
    };
    // The rows 20 to 29 become 392 to 401, because 421 - 29 is 392.
    EXPECT_THAT(draw(true, {}), EndsWithWords(Words{dl::kFill, dl::xy16(10, 392), 0xA000A}));

    gfxTransform rotated;
    // A fill can only be upright, so the turned square has to be made of triangles.
    gfxMatRotate(rotated, gfxToQ14(30));
    EXPECT_THAT(draw(true, rotated), Contains(dl::kFanEdgeTo).Times(2));
    EXPECT_THAT(draw(true, rotated), Not(Contains(dl::kFill)));

    EXPECT_THAT(draw(false, {}), IsEmpty()) << "there is no brush";
}

TEST_F(ShapesTest, AttributesReachTheContextInDeviceTerms) {
    const gfxLayerDevice& device = gfxCurrentLayerDevice();
    gfxDrawAttributes attributes{
        .fg = 0x000000FF, .bg = 0x00FF0000, .clip = {0, 0, 99, 49}, .opacity = 300};
    // Red is the low byte of a colour, so 0xFF becomes 0xFC00. The opacity of 300 is limited to
    // 255, and the clip's rows 0 to 49 become 372 to 421.
    gfxSetFillAttributes(device, gc, attributes, kTop);
    EXPECT_EQ(gc.fillColour, 0xFC00);
    EXPECT_EQ(gc.penColour, kNoColour);
    EXPECT_EQ(gc.alpha, 255);
    EXPECT_EQ(gc.clip, (gfxRect{0, 372, 99, 421}));

    hmi_patterns[0].kind = gfxPatternKind::Image;
    attributes.pattern = 0;
    // The left edge, 10, is beyond the right one, 4; the clip that was set before stays in force.
    attributes.clip = {10, 5, 4, 20};
    gfxSetFillAttributes(device, gc, attributes, kTop);
    EXPECT_EQ(gc.fillColour, 0x801F) << "an image pattern without a bitmap is the background";
    EXPECT_EQ(gc.clip, (gfxRect{0, 372, 99, 421})) << "a clip that is inside out is none";
}

TEST_F(ShapesTest, AnInvalidLayerIsReportedAndNotSelected) {
    EXPECT_FALSE(gfxSelectLayer(6));
    EXPECT_EQ(gfxCurrentLayer(), 0);
    EXPECT_THAT(takeErrors(), ElementsAre(L"Error invalid layer: 6"));
}

TEST_F(ShapesTest, AFullListFailsTheShape) {
    // Two words are left, while a plain fill needs three for its command, corner and size.
    egl_ListReserve(gc.list, gc.list->free - 2);
    EXPECT_EQ(gfxEmitRect(gc, kSquare, true), -1);
    EXPECT_EQ(gfxEmitRect(gc, kSquare, false), -1);
    // Ending the frame here lets the error be collected by this test. A new frame is then begun,
    // because TearDown ends one.
    egl_EndFrame(gc);
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    egl_BeginFrame(gc);
}

} // namespace
