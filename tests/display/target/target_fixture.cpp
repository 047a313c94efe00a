/*
 * Opens the display for each test, lets the test draw through whole frames, and checks at the end
 * that everything was given back. Drawing goes through frame(), which sets up the drawing state
 * between the begin and end calls; show() builds on it and reads the panel once the picture is
 * there. fill() and blit() add to the current list, so they belong inside a draw callback. Reports
 * of the driver are gathered in one list, and a test that expects some has to take them before it
 * ends, or the teardown fails.
 */
#include "tests/display/target/target_fixture.h"

#include "display/hmi_rt/gfx_error.h"
#include "tests/support/design_font_tables.h"

namespace dl = EglDisplayList;

namespace {

std::vector<std::wstring> reports;

} // namespace

// Takes the place of the real one at link time.
void HmiGfxReportError(const wchar_t* message) { reports.emplace_back(message); }

std::vector<std::wstring> takeReports() { return std::exchange(reports, {}); }

void TargetFixture::SetUp() {
    ASSERT_TRUE(egl_OpenDisplay());
    showAllLayers();
    egl_SetRasterMode(gc, kRasterModeCopy);
    egl_SelectLayer(0);
}

// The bitmaps go first, while the display is still open, so that the count of video memory in use
// can reach 0.
void TargetFixture::TearDown() {
    std::ranges::for_each(mBitmaps, egl_BitmapDelete);
    egl_CloseDisplay();
    EXPECT_EQ(DrvVideoBytesInUse(), 0U);
    EXPECT_EQ(sim::displayController().faultyLists(), 0U);
    EXPECT_THAT(takeReports(), testing::IsEmpty());
}

void TargetFixture::frame(i16 layer, const std::vector<gfxRect>& damage,
                          const std::function<void()>& draw) {
    // The extents count rows from the opposite edge. The two y values also change places, so that
    // the smaller stays first: rows 0 to 9 become kDisplayHeight - 10 to kDisplayHeight - 1.
    const auto flip = [](i16 y) { return static_cast<i16>(kDisplayHeight - 1 - y); };
    for (const gfxRect& rect : damage) {
        hmi_extents[hmi_extents_count] = {rect.x0, flip(rect.y1), rect.x1, flip(rect.y0)};
        hmi_extentLayer[hmi_extents_count++] = layer;
    }
    egl_BeginUpdate();
    egl_SelectLayer(layer);
    egl_BeginFrame(gc);
    egl_SetClipRect(gc, 0, 0, kDisplayWidth - 1, kDisplayHeight - 1);
    egl_SetAlpha(gc, gfx::kFullAlpha);
    egl_ResetTransform(gc);
    draw();
    // The next frame starts counting its own damage from 0.
    hmi_extents_count = 0;
    egl_EndFrame(gc);
    egl_EndUpdate();
}

sim::Picture TargetFixture::show(u32 backgroundRgb, const std::function<void()>& draw) {
    frame(0, {}, [&] {
        fill(gc.clip, backgroundRgb);
        draw();
    });
    waitForPanel();
    return panelPicture();
}

void TargetFixture::fill(const gfxRect& rect, u32 rgb) {
    // The surface is emitted before the fill, and clipping is turned off, so the rectangle must
    // lie within the surface. Both corners belong to it: x from 0 to 9 is a width of 10.
    egl_EmitSurface(gc);
    egl_EmitClipOff();
    egl_EmitFgColor(gfx::toPixel(rgb));
    egl_Emit({dl::kFill, dl::xy16(rect.x0, rect.y0),
              dl::wh12(rect.x1 - rect.x0 + 1, rect.y1 - rect.y0 + 1)});
}

int TargetFixture::blit(const tEglBitmap* bitmap, i32 x, i32 y) {
    return egl_BitBlt(gc, bitmap, x * kEglOne, y * kEglOne);
}

std::vector<u32> TargetFixture::wordsOf(const std::function<void()>& draw) const {
    // Both pointers must lie in the same list, so `draw` must not make the context move on to
    // another one.
    u32* const start = gc.list->write;
    draw();
    return {start, gc.list->write};
}

tEglBitmap* TargetFixture::makeBitmap(u32 format, int width, int height,
                                      const std::function<u32(int, int)>& argbAt, bool powerOfTwo) {
    // The order of the bytes of one pixel in memory. 0xAARRGGBB is stored as BB GG RR AA for
    // kDibArgb and as RR GG BB for kDibRgb; other formats keep only AA.
    const std::vector<int> shifts = format == gfx::kDibArgb  ? std::vector{0, 8, 16, 24}
                                    : format == gfx::kDibRgb ? std::vector{16, 8, 0}
                                                             : std::vector{24};
    // Rows are longer than the picture is wide.
    const int rowLength = width + 3;
    std::vector<u8> bytes;
    // The padding is filled too, so argbAt is also asked for x from width to width + 2.
    for (int i = 0; i < rowLength * height; ++i) {
        for (const int shift : shifts) {
            bytes.push_back(static_cast<u8>(argbAt(i % rowLength, i / rowLength) >> shift));
        }
    }
    const gfxRaster owner{.bitmapOption = powerOfTwo ? kPowerOfTwoOption : 0};
    // `bytes` ends with this function, so the pixels can only be read during the call.
    return mBitmaps.emplace_back(egl_BitmapCreate({.width = width,
                                                   .height = height,
                                                   .rowLength = rowLength,
                                                   .format = format,
                                                   .pixels = bytes.data()},
                                                  &owner));
}
