// The driver against the modelled controller: what reaches the registers, and what the panel shows.
#include "display/target/driver_layers.h"
#include "display/target/egl_bitmap.h"
#include "display/target/egl_frame.h"
#include "sim/board/display/display_controller.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

namespace {

constexpr u32 kUnit0 = 0x10000;

// Opens the driver with default settings for each test. The background 0x000040 shows wherever no
// layer covers the panel, which tells a hidden layer from a black one.
class DriverTest : public testing::Test {
protected:
    void SetUp() override {
        std::array<tDisplayConfig, kDisplayUnits> configs;
        ASSERT_TRUE(DrvOpen(configs, 0x000040));
        DrvSetLayerUpdateEnabled(0, true);
        DrvDisplayEnable(0, true);
    }

    // Shows a layer of its default size and gives its pixels.
    static std::span<u16> showLayer(u32 layer, u16 pixel, u32 keyRgb = 0) {
        const u32 width = drv_layer_defaults[layer].width;
        // The driver takes only strides that are multiples of 64 bytes: 448 pixels of two bytes
        // make 896, which is 14 * 64.
        const u32 stride = gfx::roundUp(width * 2, 64);
        tVideoBuffer buffer;
        EXPECT_TRUE(DrvLayerConfigure(0, layer, LayerFormat::Rgb16, width,
                                      drv_layer_defaults[layer].height, stride, keyRgb));
        EXPECT_TRUE(DrvLayerAllocBuffer(0, layer, buffer));
        const std::span pixels(reinterpret_cast<u16*>(buffer.virtualAddress), buffer.size / 2);
        std::ranges::fill(pixels, pixel);
        DrvLayerQueueBuffer(0, layer, buffer); // only clears the changed mark
        DrvLayerQueueBuffer(0, layer, buffer);
        DrvLayerSetVisible(0, layer, true);
        EXPECT_TRUE(DrvLayerUpdate(0, layer, false));
        // These pixels are the buffer on show, so a test can change them afterwards and see the
        // change in the next picture.
        return pixels;
    }

    static u32 shownAt(int x, int y) { return panelPicture().at(x, y); }
};

TEST_F(DriverTest, OpeningAndApplyingWriteTheControllersRegisters) {
    showLayer(3, 0, 0xFF0000);
    // The layer stands at x = 433 by default, and position and offset are added to that: 433 - 440
    // - 3 = -10 across and -7 + 5 = -2 down. The visible part therefore starts at column 10 and
    // row 2 of the buffer, as the second address below shows.
    DrvLayerSetOffset(0, 3, -3, 5);
    DrvLayerSetPosition(0, 3, -440, -7);
    DrvLayerSetAlpha(0, 3, 0x80);
    DrvLayerUpdate(0, 3, false);
    tDrvLayer record;
    ASSERT_TRUE(DrvLayerGet(0, 3, record));
    const u32 address = record.buffer.physicalAddress;

    const std::pair<u32, u32> expected[] = {
        {0x100, 0x80080E00}, // output on, layer 3 shown, divider 14
        {0x170, 0xFFFF},
        {0x180, 0x12345},
        {0x0A0, 0x00030100},
        {0x058, 0x800E01A5}, // 16 bits, 14 * 64 bytes, 422 rows
        {0x05C, address},
        {0x060, address + 10 * 2 + 2 * 896},
        {0x06C, 2 << 16 | 10},
        {0x140, 3},
        {0x144, 0},
        {0x148, 421 << 16 | 448},
        {0x190, 0x14080},
        {0x1AC, 0x7C00},
    };
    // The colour key 0xFF0000 must arrive as 0x7C00, red in five bits per channel without the top
    // bit.
    for (const auto& [offset, value] : expected) {
        EXPECT_EQ(drv_reg.read32(kUnit0 + offset), value) << std::hex << offset;
    }
    EXPECT_EQ(drv_reg.read32(0x24), 6U);
}

TEST_F(DriverTest, RefusesWhatTheHardwareCannotDo) {
    const auto configure = [](u32 unit, u32 layer, LayerFormat format, u32 width, u32 stride) {
        return DrvLayerConfigure(unit, layer, format, width, 422, stride, 0);
    };
    // 2500 is no multiple of 64. 2496 is one, but it falls short of the 2560 bytes that 1280
    // pixels need.
    EXPECT_FALSE(configure(0, 0, LayerFormat::Rgb16, 1280, 2500));
    EXPECT_FALSE(configure(0, 0, LayerFormat::Rgb16, 1280, 2496));
    EXPECT_FALSE(configure(0, 0, LayerFormat::Rgb16, 0, 2560));
    EXPECT_FALSE(configure(0, 0, LayerFormat::Rgb32, 1280, 5120));
    EXPECT_FALSE(configure(2, 0, LayerFormat::Rgb16, 1280, 2560));
    EXPECT_FALSE(configure(0, 6, LayerFormat::Rgb16, 1280, 2560));
    // No call above has configured layer 0, so there is nothing to update.
    EXPECT_FALSE(DrvLayerUpdate(0, 0, true));
    EXPECT_FALSE(DrvLayerSetAlphaBlend(2, 0, true));

    // A palette layer needs one byte per pixel and is accepted, but it cannot be given an alpha.
    EXPECT_TRUE(configure(0, 0, LayerFormat::Palette8, 1280, 1280));
    EXPECT_FALSE(DrvLayerSetAlpha(0, 0, 1));
}

TEST_F(DriverTest, UpdatesStayPendingWhileTheyAreDisabled) {
    showLayer(2, 0xFFFF);
    DrvSetLayerUpdateEnabled(0, false);
    DrvLayerSetVisible(0, 2, false);
    // Neither call applies the change while updates are off; they differ only in what they return.
    // The layer already reports an alpha of 0 because it is to be hidden, while the panel still
    // shows it in white.
    EXPECT_TRUE(DrvLayerUpdate(0, 2, true));
    EXPECT_FALSE(DrvLayerUpdate(0, 2, false));
    EXPECT_FALSE(DrvLayerUpToDate(0, 2));
    EXPECT_EQ(DrvLayerGetAlpha(0, 2), 0);
    EXPECT_EQ(shownAt(0, 0), 0xFFFFFFU);

    DrvSetLayerUpdateEnabled(0, true);
    EXPECT_TRUE(DrvLayerUpdate(0, 2, false));
    EXPECT_TRUE(DrvLayerUpToDate(0, 2));
    EXPECT_EQ(shownAt(0, 0), 0x000040U);
}

TEST_F(DriverTest, LayersStackWithBlackTransparentInAllButTheLowest) {
    // 0x8000 is black with the top bit set. In layer 2, the lowest one shown, it stays black at
    // (0, 0); in layer 3, which starts at x = 433, it lets the red of layer 2 through.
    showLayer(2, 0xFC00)[0] = 0x8000;
    showLayer(3, 0x83E0)[0] = 0x8000;
    showLayer(4, 0xFFFF);
    const std::span<u16> top = showLayer(5, 0x8000, 0xFF00FF);
    // Layer 5 starts at x = 345, so this pixel shows at 445 and the next, which has the key
    // colour, gives way to layer 3 at 446.
    top[100] = 0x801F;
    top[101] = 0xFC1F;

    sim::Picture shown = panelPicture();
    EXPECT_EQ(shown.at(0, 0), 0x000000U);
    EXPECT_EQ(shown.at(433, 0), 0xFF0000U);
    EXPECT_EQ(shown.at(434, 0), 0x00FF00U);
    EXPECT_EQ(shown.at(445, 0), 0x0000FFU);
    EXPECT_EQ(shown.at(446, 0), 0x00FF00U); // the colour key
    EXPECT_EQ(shown.at(1279, 421), 0xFFFFFFU);
    EXPECT_EQ(shown.at(0, 1), 0xFF0000U); // layer 4 does not wrap round

    // A quarter of green over red gives 0x40 of green and leaves 0xBF of red.
    DrvLayerSetAlpha(0, 3, 0x40);
    DrvLayerUpdate(0, 3, false);
    // With alpha blending on, the top bit decides: the blue without it vanishes at 445 and the
    // blue with it shows at 447.
    top[100] = 0x001F;
    top[102] = 0x801F;
    DrvLayerSetAlphaBlend(0, 5, true);
    DrvLayerUpdate(0, 5, false);
    // Moves the layer 900 left and 20 up from its default place. Its last row goes from 421 to 401
    // and its last column, beyond the panel's edge before, to 407.
    DrvLayerSetPosition(0, 4, -900, -20);
    DrvLayerUpdate(0, 4, false);
    shown = panelPicture();
    EXPECT_EQ(shown.at(445, 0), 0xBF4000U);
    EXPECT_EQ(shown.at(447, 0), 0x0000FFU);
    EXPECT_EQ(shown.at(407, 401), 0xFFFFFFU);
    EXPECT_EQ(shown.at(408, 401), 0xFF0000U);
    EXPECT_EQ(shown.at(407, 402), 0xFF0000U);

    DrvDisplayEnable(0, false);
    EXPECT_THAT(panelPicture().pixels, testing::Each(0));
}

TEST_F(DriverTest, ShowsAForeignRecordWith32BitPixels) {
    tDrvLayer record{.width = 1280,
                     .height = 422,
                     .x = -5,
                     .y = 10,
                     .stride = 5120,
                     .format = LayerFormat::Rgb32,
                     .buffer = {.size = 5120 * 422},
                     .visible = true};
    ASSERT_TRUE(DrvVideoAlloc(record.buffer));
    // With the layer at (-5, 10), pixel 5 of buffer row 1 falls on (0, 11). The value needs all
    // eight bits of each channel, so a detour through 16-bit pixels would show.
    reinterpret_cast<u32*>(record.buffer.virtualAddress)[1280 + 5] = 0x123457;
    ASSERT_TRUE(DrvLayerWriteFormat(0, record, 0));
    ASSERT_TRUE(DrvLayerApply(0, record, 0, false));
    EXPECT_EQ(shownAt(0, 11), 0x123457U);
    EXPECT_EQ(shownAt(1274, 10), 0U);
    EXPECT_EQ(shownAt(1275, 10), 0x000040U);
    EXPECT_EQ(shownAt(0, 9), 0x000040U);
}

TEST_F(DriverTest, SyncsComeAt60HzEvenWithTheOutputOffButAreThenNotWaitedFor) {
    DrvWaitVsync();
    EXPECT_EQ(drv_sync, 1U);
    // A sixtieth of a second is 16.7 ms, which the clock passes at 17.
    EXPECT_EQ(platform::now(), 17ms);

    DrvDisplayEnable(0, false);
    DrvWaitVsync();
    // With the output off the wait gives up after 1 ms, though syncs go on: 1018 ms hold 61
    // periods of 16.7 ms.
    EXPECT_EQ(platform::now(), 18ms);
    platform::sleepFor(1s);
    EXPECT_EQ(drv_sync, 61U);

    DrvClose();
    platform::sleepFor(1s);
    EXPECT_EQ(drv_sync, 61U);
}

TEST_F(DriverTest, AFaultyListIsReportedAndStillCompletes) {
    testing::internal::CaptureStderr();
    // Address 0 lies outside video memory. The fault is reported at once, but completion arrives
    // only as time passes, so whoever waits for the list is still released.
    DrvStartList(0, 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("outside video memory"));
    EXPECT_EQ(drv_isr, 0U);
    platform::sleepFor(1ms);
    EXPECT_EQ(drv_isr, 1U);
    EXPECT_EQ(sim::displayController().faultyLists(), 1U);
}

TEST_F(DriverTest, ExhaustedVideoMemoryIsWonBackFromDeletedBitmapsOutsideUpdates) {
    constexpr u32 kMostOfIt = 40 << 20;
    tEglBitmap* const bitmap = egl_BitmapAllocRecord();
    // One byte less than the round size, to show that the amount in use is counted after rounding
    // up.
    bitmap->colour.size = kMostOfIt - 1;
    ASSERT_TRUE(DrvVideoAlloc(bitmap->colour));
    EXPECT_EQ(DrvVideoBytesInUse(), kMostOfIt);

    egl_BeginUpdate();
    egl_BitmapDelete(bitmap);
    tVideoBuffer buffer{.size = kMostOfIt};
    testing::internal::CaptureStdout();
    // During an update the deleted bitmap still holds its memory, because a list may be using it,
    // and a second block of this size does not fit beside it.
    EXPECT_FALSE(DrvVideoAlloc(buffer));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::StartsWith("MAP_FAILED size 0x2800000, errno 12, "));

    egl_EndUpdate();
    // The same request succeeds now, since the allocation itself frees the deleted bitmap before
    // it gives up.
    EXPECT_TRUE(DrvVideoAlloc(buffer));
    EXPECT_EQ(DrvVideoBytesInUse(), kMostOfIt);
}

} // namespace
