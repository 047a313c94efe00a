/*
 * Draws bitmaps of several kinds and compares the panel with pictures computed here, with a stored
 * reference or with another drawing of the same bitmap. expectedPixel predicts a pixel of the test
 * letter from its kind and the overall alpha. The tests set alpha, clip rectangle, transform and
 * pen on the shared context gc, then blit inside a show or frame callback, because a glyph drawn
 * outside a frame is refused. Refused blits return -1, and refused sources give no bitmap.
 */
#include "tests/display/target/target_fixture.h"

#include <numbers>

namespace {

using testing::ElementsAre;

// Every channel of these two colours is a 5-bit value widened by repeating its top bits, such as
// 0x21 = 4 << 3 | 4 >> 2. They therefore come back from 16-bit pixels unchanged and can be
// compared exactly.
constexpr u32 kBackground = 0x214263;
constexpr u32 kPen = 0xFFAD00;
constexpr int kWidth = 45;
constexpr int kHeight = 27;

// An F of flat colours on a faint panel, so that any flip or turn shows.
u32 letter(int x, int y) {
    // The top byte is the alpha: the stem and the upper bar are opaque, the middle bar has 0xA0
    // and the panel 0x30.
    if (x >= 4 && x < 12 && y >= 3 && y < 24) {
        return 0xFFFFFFFF;
    }
    if (x >= 12 && x < 40 && y >= 3 && y < 9) {
        return 0xFFFF3131;
    }
    return x >= 12 && x < 28 && y >= 13 && y < 18 ? 0xA031DE63 : 0x3031ADFF;
}

// Blends each channel on its own: a share of 0 gives under and 1 gives over. For 0x21 under 0xFF
// at a half, 33 + 222 / 2 = 144. The top byte stays 0, as in the pictures compared.
u32 mix(u32 under, u32 over, double share) {
    u32 result = 0;
    for (const int shift : {0, 8, 16}) {
        const double value = std::lerp(under >> shift & 0xFF, over >> shift & 0xFF, share);
        result |= static_cast<u32>(std::lround(value)) << shift;
    }
    return result;
}

// Rounding makes the cosine of 90 degrees exactly 0 and the sine exactly kEglOne, so a quarter
// turn brings in no error. Positive angles turn anticlockwise on a panel whose y grows downwards.
tEglTransform turned(double degrees, double scale = 1) {
    const double angle = degrees * std::numbers::pi / 180;
    const auto cosine = static_cast<i32>(std::lround(std::cos(angle) * scale * kEglOne));
    const auto sine = static_cast<i32>(std::lround(std::sin(angle) * scale * kEglOne));
    return {.a = cosine, .b = sine, .c = -sine, .d = cosine};
}

class Blit : public TargetFixture {
protected:
    enum class Kind { Colour, ColourAndAlpha, AlphaOnly, Transparent };
    static constexpr std::array kKinds{Kind::Colour, Kind::ColourAndAlpha, Kind::AlphaOnly,
                                       Kind::Transparent};

    void SetUp() override {
        TargetFixture::SetUp();
        // Bitmaps with alpha only are drawn in the background colour, and expectedPixel counts on
        // it being kPen.
        egl_SetBackground(gc, gfx::toPixel(kPen));
    }

    tEglBitmap* letterOf(Kind kind) {
        const u32 format = kind == Kind::ColourAndAlpha ? gfx::kDibArgb
                           : kind == Kind::AlphaOnly    ? gfx::kDibAlpha
                                                        : gfx::kDibRgb;
        tEglBitmap* const bitmap = makeBitmap(format, kWidth, kHeight, letter);
        if (kind == Kind::Transparent) {
            bitmap->transparent = true;
            auto* const pixels = reinterpret_cast<u16*>(bitmap->colour.virtualAddress);
            // Pixels are two bytes each. Those of the panel colour are replaced by their RGB555
            // form, which is not drawn; letter(0, 0) lies on the panel, so the strokes of the
            // letter stay opaque.
            std::replace(pixels, pixels + bitmap->colour.size / 2, gfx::toPixel(letter(0, 0)),
                         gfx::toRgb555(letter(0, 0)));
        }
        return bitmap;
    }

    // Colour ignores the alpha in letter, Transparent is all or nothing, and the other kinds
    // multiply both alphas. The middle bar at an overall alpha of 100 gets 160 / 255 * 100 / 255,
    // about 0.25.
    static u32 expectedPixel(Kind kind, int alpha, int x, int y) {
        const u32 argb = letter(x, y);
        double share = kind == Kind::Colour ? 1 : (argb >> 24) / 255.0;
        if (kind == Kind::Transparent) {
            share = argb == letter(0, 0) ? 0 : 1;
        }
        return mix(kBackground, kind == Kind::AlphaOnly ? kPen : argb, share * alpha / 255);
    }
};

TEST_F(Blit, EveryKindIsDrawnUprightWithinTheClipRectangle) {
    for (const Kind kind : kKinds) {
        for (const int alpha : {255, 100, 0}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(kind) << " at " << alpha);
            const tEglBitmap* bitmap = letterOf(kind);
            show(kBackground, [&] {
                egl_SetAlpha(gc, alpha);
                // Both corners belong to the clip rectangle, hence the <= in the loops below. An
                // alpha of 0 must still succeed and leave the background as it was.
                egl_SetClipRect(gc, 0, 15, 29, 32);
                EXPECT_EQ(blit(bitmap, -5, 10), 0);
            });
            sim::Picture expected(64, 48);
            std::ranges::fill(expected.pixels, kBackground);
            for (int y = 15; y <= 32; ++y) {
                for (int x = 0; x <= 29; ++x) {
                    // The bitmap stands at (-5, 10), so panel pixel (0, 15) shows its pixel (5,
                    // 5). The clip rectangle lies wholly inside the bitmap.
                    expected.at(x, y) = expectedPixel(kind, alpha, x + 5, y - 10);
                }
            }
            // The frame buffer keeps fewer bits per channel than mix computes, so one step of
            // difference is allowed.
            EXPECT_TRUE(samePicture(panelPicture({0, 0, 64, 48}), expected, {kOneColourStep}));
        }
    }
}

TEST_F(Blit, AQuarterTurnMovesEveryPixelExactlyAnticlockwise) {
    for (const Kind kind : {Kind::Colour, Kind::ColourAndAlpha, Kind::Transparent}) {
        const tEglBitmap* bitmap = letterOf(kind);
        const sim::Picture shown = show(kBackground, [&] {
            blit(bitmap, 100, 100);
            egl_SetTransform(gc, turned(90));
            EXPECT_EQ(blit(bitmap, 200, 100), 0);
        });
        for (int y = -1; y <= kHeight; ++y) {
            for (int x = -1; x <= kWidth; ++x) {
                // Pixel (0, 0) lands at (200, 99) and the right end of the top row, (44, 0), at
                // (200, 55). The loops go one pixel past every edge to catch a turn that spills
                // over or falls short.
                ASSERT_EQ(shown.at(200 + y, 99 - x), shown.at(100 + x, 100 + y)) << x << ", " << y;
            }
        }
    }
}

TEST_F(Blit, TurnedAndScaledBitmapsLookRightAndDoNotDependOnTheClipRectangle) {
    const std::array bitmaps{letterOf(Kind::Colour), letterOf(Kind::ColourAndAlpha),
                             letterOf(Kind::Transparent), letterOf(Kind::AlphaOnly)};
    // Each row holds one bitmap under four transforms, each at two alphas, in steps of 70 pixels
    // from x = 10.
    const auto drawAll = [&] {
        for (int row = 0; row < 4; ++row) {
            int x = 10;
            for (const tEglTransform& transform :
                 {turned(0), turned(0, 1.4), turned(25), turned(-40, 0.7)}) {
                for (const int alpha : {255, 128}) {
                    egl_SetTransform(gc, transform);
                    egl_SetAlpha(gc, alpha);
                    EXPECT_EQ(blit(bitmaps[row], x, 25 + row * 60), 0);
                    x += 70;
                }
            }
        }
    };
    const sim::Picture whole = show(kBackground, drawAll);
    EXPECT_TRUE(matchesReference(panelPicture({0, 0, 560, 245}), "target/transformed_bitmaps"));

    EXPECT_TRUE(samePicture(whole, show(kBackground, [&] {
                                // The halves meet between columns 316 and 317 without overlapping,
                                // so nothing is blended twice. The seam cuts the bitmap at x =
                                // 290, which is turned by 25 degrees and must be sampled alike on
                                // both sides.
                                for (const int left : {0, 317}) {
                                    egl_SetClipRect(gc, left, 0, left + 316, 421);
                                    drawAll();
                                }
                            })));
}

TEST_F(Blit, ATextureNarrowerThanItsRowsKeepsItsShape) {
    // The one opaque pixel covers 1 to 2 across and 3 to 4 down. A half turn about (10, 10) takes
    // it to 8 to 9 and 6 to 7, so it shows at (8, 6), and the count proves that it appears just
    // once.
    const tEglBitmap* bar = makeBitmap(
        gfx::kDibArgb, 2, 5, [](int x, int y) { return x == 1 && y == 3 ? 0xFFFFFFFF : 0; });
    const sim::Picture shown = show(0, [&] {
        egl_SetTransform(gc, turned(180));
        blit(bar, 10, 10);
    });
    EXPECT_EQ(shown.at(8, 6), 0xFFFFFFU);
    EXPECT_EQ(std::ranges::count(shown.pixels, 0xFFFFFF), 1);
}

TEST_F(Blit, PositionsRoundToTheNearestPixelWithHalvesUpwards) {
    const tEglBitmap* ramp = makeBitmap(gfx::kDibRgb, 4, 1, [](int x, int) { return x * 8; });
    const sim::Picture shown = show(kBackground, [&] {
        // Here 8192 is half a pixel. The first blit goes from -0.5 to column 0; the second goes
        // from -1.5 to column -1 and from 0.5 to row 1, which leaves the ramp's second pixel, 8,
        // at (0, 1).
        egl_BitBlt(gc, ramp, -8192, 0);
        egl_BitBlt(gc, ramp, -24576, 8192);
    });
    EXPECT_EQ(shown.at(0, 0), 0U);
    EXPECT_EQ(shown.at(0, 1), 8U);
}

TEST_F(Blit, GlyphsAtAnyAddressCostOneBlendEachOnceTheColourIsFilled) {
    tVideoBuffer texture{.size = 2 * kFontTextureStride};
    ASSERT_TRUE(DrvVideoAlloc(texture));
    // This is pixel (2, 1) of the glyph, which starts 72 bytes into the texture row.
    texture.virtualAddress[kFontTextureStride + 72 + 2] = 255;
    tEglBitmap glyph;
    ASSERT_EQ(egl_BitmapInitFromMemory(glyph, {8, 2, 8, texture.virtualAddress + 72}, false), 0);
    glyph.inFontTexture = true;

    const sim::Picture shown = show(0, [&] {
        blit(&glyph, 0, 0);
        // The first blit has already filled the pen colour, so this one adds a single blend of ten
        // words. The glyph's offset of 72 is split into an address of 64 and a remainder of 8.
        EXPECT_THAT(wordsOf([&] { blit(&glyph, 20, 0); }),
                    ElementsAre(0xF101011D, texture.physicalAddress + 64, 0x1F000000, testing::_, 8,
                                0, 2048, 8, 20, 0x20008));
        // A new pen needs a new fill, while the glyphs drawn before must keep the old colour.
        egl_SetBackground(gc, gfx::toPixel(0x0000FF));
        blit(&glyph, 40, 0);
    });
    EXPECT_EQ(shown.at(2, 1), kPen);
    EXPECT_EQ(shown.at(22, 1), kPen);
    EXPECT_EQ(shown.at(42, 1), 0x0000FFU);
    DrvVideoFree(texture);
}

TEST_F(Blit, WhatCannotBeDrawnIsRefusedWithItsMessage) {
    const auto plain = [&](u32 format, int width, int height, bool powerOfTwo = false) {
        // Returns a copy of the record, so that setting an address bit below leaves the fixture's
        // own bitmap as it was.
        return *makeBitmap(format, width, height, letter, powerOfTwo);
    };
    tEglBitmap farColour = plain(gfx::kDibRgb, 4, 4);
    farColour.colour.physicalAddress |= EglDisplayList::kSegmentBit;
    tEglBitmap farAlpha = plain(gfx::kDibArgb, 4, 4);
    farAlpha.alpha.physicalAddress |= EglDisplayList::kSegmentBit;

    const struct {
        tEglBitmap bitmap;
        int alpha;
        tEglTransform transform;
        std::wstring message;
    } cases[] = {
        {farColour, 255, {}, L"Segment mismatch between image and frame buffer!"},
        {farAlpha, 255, {}, L"Segment mismatch between alpha-map and frame buffer!"},
        {plain(gfx::kDibAlpha, 99, 99), 255, {}, L"Insufficient space for alpha map colorization!"},
        {plain(gfx::kDibRgb, 600, 400), 9, {}, L"Insufficient scratch space for bitmap blending!"},
        {plain(gfx::kDibArgb, 600, 400),
         9,
         {},
         L"Insufficient scratch space for complex bitmap blending!"},
        {plain(gfx::kDibRgb, 30, 20), 255, turned(5),
         L"Texture dimensions are not a power of two!"},
        {plain(gfx::kDibArgb, 64, 64), 255, turned(0, 16),
         L"Insufficient space for alpha Texture!"},
    };
    frame(0, {}, [&] {
        // All cases run in one frame, so a refusal must not upset the next blit. Each must leave
        // exactly one report.
        for (const auto& [bitmap, alpha, transform, message] : cases) {
            egl_SetAlpha(gc, alpha);
            egl_SetTransform(gc, transform);
            EXPECT_EQ(blit(&bitmap, 0, 0), -1);
            EXPECT_THAT(takeReports(), ElementsAre(L"ERROR - " + message));
        }
    });
}

TEST_F(Blit, AGlyphOutsideAFrameIsRefusedAndDoesNotSpoilTheTextColour) {
    const tEglBitmap* glyph = makeBitmap(gfx::kDibAlpha, 4, 4, [](int, int) { return ~0U; });
    egl_SetBackground(gc, gfx::toPixel(0x00FF00));
    // The refused blit must not count the pen colour as filled, or the same glyph would come out
    // in a wrong colour in the next frame.
    EXPECT_EQ(blit(glyph, 0, 0), -1);
    EXPECT_EQ(show(0, [&] { blit(glyph, 0, 0); }).at(0, 0), 0x00FF00U);
}

TEST_F(Blit, PaletteBitmapsAreConvertedAndUnusableSourcesRefused) {
    const std::array<u32, 2> palette{0xFFFF0000, 0xFF0000FF};
    // Index 200 lies beyond the two palette entries and must leave the background showing.
    std::array<u8, 3> indices{1, 0, 200};
    gfxDIB source{.width = 3,
                  .height = 1,
                  .rowLength = 3,
                  .paletteBits = 8,
                  .format = gfx::kDibArgb,
                  .paletteEntries = 2,
                  .palette = palette.data(),
                  .pixels = indices.data()};
    tEglBitmap* const bitmap = egl_BitmapCreate(source, nullptr);
    const sim::Picture shown = show(kBackground, [&] { blit(bitmap, 0, 0); });
    EXPECT_THAT(std::span(shown.pixels).first(3), ElementsAre(0x0000FF, 0xFF0000, kBackground));
    egl_BitmapDelete(bitmap);

    source.paletteBits = 1;
    EXPECT_EQ(egl_BitmapCreate(source, nullptr), nullptr);
    // Clearing the palette depth leaves the format as the only reason for the next refusals.
    source.paletteBits = 0;
    source.format = gfx::kDibRgb + 1;
    EXPECT_EQ(egl_BitmapCreate(source, nullptr), nullptr);
    source.format = 0x8002; // a device bitmap, but not in video memory
    EXPECT_EQ(egl_BitmapCreate(source, nullptr), nullptr);
}

} // namespace
