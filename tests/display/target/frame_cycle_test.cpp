/*
 * Drives whole frames from the drawing calls to the simulated panel. The tests check the command
 * words that go into a render list, when a finished list becomes visible, which areas a partial
 * update covers and how long bitmap memory is held. Drawing happens in a callback that runs while
 * the frame is open, so checks placed inside it see the list before it is handed over. Layer
 * state, the interrupt and sync counters and the collected error reports are shared with the code
 * under test.
 */
#include "tests/display/target/target_fixture.h"

#include <random>

namespace {

using testing::ElementsAre;
using FrameCycle = TargetFixture;

// Both corners are inclusive, so this is 448 by 422 pixels.
constexpr gfxRect kWholeLayer2{0, 0, 447, 421};

TEST_F(FrameCycle, OnlyTheFirstListAfterOpeningCarriesTheSetUpBlock) {
    const auto head = [&] {
        std::vector<u32> words;
        // Copied before anything is drawn, so these are just the words that opening the frame
        // wrote.
        frame(2, {}, [&] { words.assign(gc.list->words(), gc.list->write); });
        return words;
    };
    const std::vector<u32> first = head();
    const std::vector<u32> second = head();
    EXPECT_THAT(second, ElementsAre(0xF1020110, eglLayer[2].buffers[0].physicalAddress, 448,
                                    0xF1010108, 0x8000, 0xF1010109, 0, 0xF101010A, 0x600,
                                    0xF101010B, 0, 0xF101010C, 0, 0xF101009A, 0, 0xF1010122, 255));
    // The set-up block puts 44 more words in front, the one checked below and 43 others.
    EXPECT_EQ(first.size(), 1 + second.size() + 43);
    EXPECT_EQ(first[0], 0x40000000U);

    egl_CloseDisplay();
    ASSERT_TRUE(egl_OpenDisplay());
    EXPECT_EQ(head().size(), first.size());
}

TEST_F(FrameCycle, RegistersAreWrittenOnlyWhenTheyChange) {
    frame(2, {}, [&] {
        // The second fill repeats only the draw command, not the colour, and neither the alpha of
        // 300 nor the second clip-off adds a word. Sizes are inclusive: columns 10 to 19 and rows
        // 20 to 29 give 10 by 10, or 0xA000A.
        EXPECT_THAT(wordsOf([&] {
                        fill({10, 20, 19, 29}, 0xFF0000);
                        fill({0, 0, 0, 0}, 0xFF0000);
                        egl_SetAlpha(gc, 300);
                        egl_EmitClipRect(5, 10, 20, 8);
                        egl_EmitClipOff();
                        egl_EmitClipOff();
                    }),
                    ElementsAre(0xF1010120, 0xFC00, 0x09410000, 0x14000A, 0xA000A, 0x09410000, 0,
                                0x10001, 0xF1010108, 0x8300, 0xF1040115, 10, 20, 5, 8, 0xF1010108,
                                0x8000));
    });
}

TEST_F(FrameCycle, AFrameAppearsWholeAtTheSyncAfterItsListAndTheNextWaitsForThat) {
    frame(2, {}, [&] { fill(kWholeLayer2, 0xFF0000); });
    EXPECT_TRUE(egl_IsRenderActive());
    platform::sleepFor(10ms);
    EXPECT_FALSE(egl_IsRenderActive());
    // The list has run by now, but its picture waits for the next sync.
    EXPECT_EQ(panelPicture().at(0, 0), 0U);

    frame(2, {}, [&] {
        // Opening this frame waited until the first one was on the panel, so one sync has already
        // been counted.
        EXPECT_EQ(drv_sync, 1U);
        fill(kWholeLayer2, 0x00FF00);
    });
    platform::sleepFor(10ms);
    EXPECT_EQ(panelPicture().at(0, 0), 0xFF0000U);
    platform::sleepFor(10ms);
    EXPECT_EQ(panelPicture().at(0, 0), 0x00FF00U);
}

TEST_F(FrameCycle, DrawingGoesOnWhileLayerUpdatesAreHeldBack) {
    DrvSetLayerUpdateEnabled(0, false);
    for (const u32 rgb : {0xFF0000, 0x00FF00, 0x0000FF}) {
        frame(2, {}, [&] { fill(kWholeLayer2, rgb); });
    }
    waitForPanel();
    EXPECT_EQ(panelPicture().at(0, 0), 0U);
    // Only the last of the three frames is still to be seen, not each in turn.
    DrvSetLayerUpdateEnabled(0, true);
    waitForPanel();
    EXPECT_EQ(panelPicture().at(0, 0), 0x0000FFU);
}

TEST_F(FrameCycle, PartialUpdatesGiveTheSamePictureAsAFullRedraw) {
    // Each layer's scene is a stack of coloured patches; a frame adds some and redraws only there.
    struct Patch {
        gfxRect rect;
        u32 rgb;
    };
    constexpr std::array<i16, 5> kLayers{0, 2, 3, 4, 5};
    std::array<std::vector<Patch>, kLayersPerUnit> scenes;
    // Starts from black and repeats all patches in the order they were added, so later ones cover
    // earlier ones as they did in the partial frames.
    const auto redraw = [&](i16 layer) {
        frame(layer, {}, [&] {
            fill(gc.clip, 0);
            for (const Patch& patch : scenes[layer]) {
                fill(patch.rect, patch.rgb);
            }
        });
    };
    std::ranges::for_each(kLayers, redraw);

    std::mt19937 random(3);
    const auto below = [&](u32 limit) { return static_cast<i16>(random() % limit); };
    for (int round = 0; round < 300; ++round) {
        const i16 layer = kLayers[below(kLayers.size())];
        std::vector<gfxRect> damage(1 + below(3));
        for (gfxRect& rect : damage) {
            // The width and height are added without regard to the layer's edge, so some
            // rectangles reach beyond it and have to be clipped.
            rect = {below(eglLayer[layer].width), below(360)};
            rect.x1 = static_cast<i16>(rect.x0 + below(60));
            rect.y1 = static_cast<i16>(rect.y0 + below(60));
        }
        frame(layer, damage, [&] {
            for (const gfxRect& rect : damage) {
                // Stored before it is drawn, so the later full redraw uses the same colour.
                scenes[layer].push_back({rect, static_cast<u32>(random())});
                fill(rect, scenes[layer].back().rgb);
            }
        });
    }
    waitForPanel();
    const sim::Picture partial = panelPicture();

    std::ranges::for_each(kLayers, redraw);
    waitForPanel();
    EXPECT_TRUE(samePicture(partial, panelPicture()));
    // One list for each frame: 5 to begin with, 300 partial ones and 5 full redraws.
    EXPECT_EQ(drv_isr, 310U);
}

TEST_F(FrameCycle, UpdateRectanglesFollowTheDamage) {
    const auto rectsAfter = [&](const std::vector<gfxRect>& damage) {
        frame(2, damage, [] {});
        return eglLayer[2].rects;
    };
    const gfxRect small{10, 412, 20, 421};
    EXPECT_THAT(rectsAfter({}), ElementsAre(kWholeLayer2));
    // The oversized rectangle is clipped to the layer, and the small one stays listed although it
    // lies inside it.
    EXPECT_THAT(rectsAfter({{-5, -5, 900, 900}, small}), ElementsAre(kWholeLayer2, small));
    // At hmi_extents_max rectangles the list gives way to the whole layer; with one fewer they are
    // still listed separately.
    EXPECT_THAT(rectsAfter(std::vector(hmi_extents_max, small)), ElementsAre(kWholeLayer2));
    EXPECT_EQ(rectsAfter(std::vector(hmi_extents_max - 1, small)).size(), 6081U);

    // With room for only 1,250 copies, this succeeds only because a whole redraw copies nothing.
    EXPECT_THAT(rectsAfter({kWholeLayer2}), ElementsAre(kWholeLayer2));
}

TEST_F(FrameCycle, AnOverflowedListRunsAsEmptyAndTheNextFrameIsSound) {
    const tEglBitmap* glyph = makeBitmap(gfx::kDibAlpha, 4, 4, [](int, int) { return ~0U; });
    egl_SetBackground(gc, gfx::toPixel(0x00FF00));
    const sim::Picture spoilt = show(0xFF0000, [&] {
        blit(glyph, 0, 0);
        // Leaves room for two words at most, so the next request for three must fail.
        EXPECT_NE(egl_ListReserve(gc.list, gc.list->free - 2), nullptr);
        EXPECT_EQ(egl_ListReserve(gc.list, 3), nullptr);
        EXPECT_THAT(
            takeReports(),
            ElementsAre(L"ERROR - Out of room in render list -- increase render list size!"));
        EXPECT_EQ(blit(glyph, 0, 0), -1);
    });
    takeReports();
    // This pixel lies outside the 4 by 4 glyph and yet lacks the red passed to show(), so nothing
    // of the list was run.
    EXPECT_EQ(spoilt.at(9, 9), 0U);
    EXPECT_EQ(eglMaxListConsumed, 10001);

    // The glyph takes the background colour set above, so green shows that the new frame drew it.
    EXPECT_EQ(show(0xFF0000, [&] { blit(glyph, 0, 0); }).at(0, 0), 0x00FF00U);
}

TEST_F(FrameCycle, LayersThatDoNotExistCannotBeDrawn) {
    // One below the range, the gap between layers 0 and 2, and one above the last layer.
    for (const i16 layer : std::array<i16, 3>{-1, 1, 6}) {
        egl_SelectLayer(layer);
        EXPECT_EQ(egl_BeginFrame(gc), 0);
        EXPECT_EQ(egl_SetClipRect(gc, 0, 0, 9, 9), -1);
        EXPECT_EQ(egl_EndFrame(gc), -1);
    }
    egl_EndUpdate();
    EXPECT_EQ(sim::displayController().listsRun(), 0U);

    egl_SelectLayer(2);
    egl_SetClipRect(gc, 500, -4, 600, 999);
    // Rows -4 to 999 are cut to 0 to 421. Columns 500 to 600 lie wholly to the right of 447 and
    // come out as 0 to 0.
    EXPECT_EQ(gc.clip, (gfxRect{0, 0, 0, 421}));
}

TEST_F(FrameCycle, ADeletedBitmapOutlivesTheListsThatDrawIt) {
    std::array<u8, 3> red{0xFF, 0, 0};
    const u32 bytesBefore = DrvVideoBytesInUse();
    gfxRaster raster{
        .colourBitmap = egl_BitmapCreate(
            {.width = 1, .height = 1, .format = gfx::kDibRgb, .pixels = red.data()}, nullptr)};
    frame(0, {}, [&] { fill(gc.clip, 0); }); // keeps the controller busy
    frame(2, {}, [&] {
        blit(raster.colourBitmap, 0, 0);
        // Both deletions come while the list that draws the bitmap is still being written, so its
        // pixels have to stay until that list has run.
        egl_BitmapDelete(raster.colourBitmap);
        EXPECT_TRUE(DrvRasterFreeBitmap(raster));
    });
    EXPECT_GT(DrvVideoBytesInUse(), bytesBefore);

    egl_BeginUpdate();
    // Both lists have finished once the update has begun, and only then is the memory given back.
    EXPECT_EQ(drv_isr, 2U);
    EXPECT_EQ(DrvVideoBytesInUse(), bytesBefore);
    egl_EndUpdate();
}

} // namespace
