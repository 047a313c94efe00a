/*
 * Follows pictures from pixel rows or image banks to the bitmaps that are drawn. The first test
 * goes through the whole engine: it sends a pose, flushes and reads the panel at the corners of
 * the picture. The others call the raster functions directly and read the bitmap memory that
 * results. Rasters made from pixels are destroyed by the test that made them, and the test of the
 * banks puts its own tables in place of the design's and has to put those back.
 */
#include "display/engine/device/dib.h"
#include "display/engine/device/rasters.h"
#include "display/target/egl.h"
#include "tests/display/engine/support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using RastersTest = EngineFixture;

// Views one row of 16-bit colours. The stride counts bytes, so it is added before the cast. The
// span points into the bitmap and must not be used once the raster is destroyed.
std::span<const u16> coloursOf(const gfxRaster& raster, std::size_t row) {
    const tEglBitmap& bitmap = *raster.colourBitmap;
    const u8* start = bitmap.colour.virtualAddress + row * bitmap.colourStride();
    return {reinterpret_cast<const u16*>(start), bitmap.width};
}

TEST_F(RastersTest, APictureStandsTheSameWayUpTransformedOrNot) {
    constexpr u32 kRed = 0xFF0000;
    constexpr u32 kGreen = 0x00FF00;
    constexpr u32 kBlue = 0x0000FF;
    constexpr u32 kWhite = 0xFFFFFF;
    struct Pose {
        i32 value;
        int halfWidth;
        int halfHeight;
        std::array<u32, 4> clockwiseFromTopLeft;
    };
    // The picture is 60 by 40. Pose 1 doubles it, so the half sizes become 60 and 40. Pose 2 is a
    // quarter turn clockwise: the half sizes change places and the white corner moves from the
    // bottom left to the top left.
    const Pose poses[] = {{0, 30, 20, {kRed, kGreen, kBlue, kWhite}},
                          {1, 60, 40, {kRed, kGreen, kBlue, kWhite}},
                          {2, 20, 30, {kWhite, kRed, kGreen, kBlue}}};
    for (const Pose& pose : poses) {
        send(L"pose", pose.value);
        const sim::Picture panel = flushed();
        for (const int centre : {800, 1000}) { // a device bitmap and a PNG
            SCOPED_TRACE(testing::Message() << "pose " << pose.value << " at " << centre);
            // A positive inset reads inside the picture and a negative one outside. With a centre
            // of 800 and a half width of 30 the columns are 770 and 829, the last one that belongs
            // to the picture.
            const auto corners = [&](int inset) {
                const int left = centre - pose.halfWidth + inset;
                const int right = centre + pose.halfWidth - 1 - inset;
                const int top = 250 - pose.halfHeight + inset;
                const int bottom = 250 + pose.halfHeight - 1 - inset;
                return std::array{panel.at(left, top), panel.at(right, top),
                                  panel.at(right, bottom), panel.at(left, bottom)};
            };
            // The untransformed picture must be exact up to its edge; the others are read two
            // pixels further in, where the edges have no influence.
            EXPECT_EQ(corners(pose.value == 0 ? 0 : 2), pose.clockwiseFromTopLeft);
            // Two pixels outside the corners nothing may be drawn, which catches a picture that is
            // too large or out of place.
            EXPECT_THAT(corners(-2), testing::Each(0));
        }
    }
}

TEST_F(RastersTest, PixelsOfEachDepthAreConvertedThroughTheirMasks) {
    // A row is two pixels of three bytes and a filler byte, 0xEE, that must not turn up in the
    // result.
    const u8 blueFirst[] = {0xFF, 0, 0, 0, 0, 0xFF, 0xEE, /* next row */ 0, 0xFF, 0, 0, 0, 0, 0xEE};
    std::optional<gfxRaster> raster = gfxCreateRasterFromPixels({.width = 2,
                                                                 .height = 2,
                                                                 .bitsPerPixel = 24,
                                                                 .bytesPerRow = 7,
                                                                 .redMask = 0xFF0000,
                                                                 .blueMask = 0xFF,
                                                                 .pixels = blueFirst});
    // Bit 15 is set in each colour and five bits each follow for red, green and blue. The bytes FF
    // 00 00 match the blue mask and give 0x801F; 00 00 FF match the red one and give 0xFC00.
    EXPECT_THAT(coloursOf(raster.value(), 0), ElementsAre(0x801F, 0xFC00));
    EXPECT_THAT(coloursOf(raster.value(), 1), ElementsAre(0x83E0, 0x8000));
    gfxDestroyRaster(raster);

    const u8 rgba[] = {0xFF, 0, 0, 0x40};
    // The masks for the colours are left out here, and the first byte is then red. Without an
    // alpha mask the fourth byte is ignored and the alpha is 0.
    for (const u32 alphaMask : {0xFF000000U, 0U}) {
        raster = gfxCreateRasterFromPixels(
            {.width = 1, .height = 1, .bitsPerPixel = 32, .alphaMask = alphaMask, .pixels = rgba});
        EXPECT_THAT(coloursOf(raster.value(), 0), ElementsAre(0xFC00));
        EXPECT_EQ(raster.value().colourBitmap->alpha.virtualAddress[0], alphaMask != 0 ? 0x40 : 0);
        gfxDestroyRaster(raster);
    }

    const u32 palette[] = {0x0000FF, 0xFF0000};
    const u8 indices[] = {1, 0, 200};
    // The lowest bit belongs to the first pixel; read from the highest bit, all three pixels would
    // be masked out.
    const u8 mask[] = {0b101};
    gfx::PixelRows indexed{.width = 3, .height = 1, .bitsPerPixel = 8, .pixels = indices};
    EXPECT_FALSE(gfxCreateRasterFromPixels(indexed)) << "there is no palette";
    indexed.palette = palette;
    indexed.maskRows = mask;
    raster = gfxCreateRasterFromPixels(indexed);
    // Index 1 finds 0xFF0000, which is blue because red is the low byte of a palette entry. Index
    // 200 lies beyond the two entries and gives black.
    EXPECT_THAT(coloursOf(raster.value(), 0), ElementsAre(0x801F, 0xFC00, 0x8000));
    EXPECT_THAT(std::span(raster.value().maskBitmap->alpha.virtualAddress, 3),
                ElementsAre(255, 0, 255));
    gfxDestroyRaster(raster);

    EXPECT_FALSE(gfxCreateRasterFromPixels({.width = 1, .height = 1, .bitsPerPixel = 16}));
}

TEST_F(RastersTest, BankRastersAreDrawnInPlaceAndEqualOnesShareABitmap) {
    tVideoBuffer bank{.size = 256};
    ASSERT_TRUE(DrvVideoAlloc(bank));
    const u8* const banks[] = {nullptr, bank.virtualAddress};
    pGfxImageBanks = banks;

    // The bank number starts at bit 23 and the offset is below it, so the colours are 64 bytes
    // into bank 1 and the mask 128 bytes.
    const gfxRaster row{.imageReference = 1 << 23 | 64,
                        .maskReference = 1 << 23 | 128,
                        .format = 0x8002,
                        .width = 8,
                        .height = 2};
    gfxRaster rows[] = {row, row, row};
    // A different width alone must keep this row from sharing the bitmap.
    rows[2].width = 4;
    const std::span<gfxRaster> designRows = std::exchange(hmi_rasters, rows);

    gfxCreateSharedRasterBitmap(rows[1]);
    const tEglBitmap* bitmap = rows[0].colourBitmap;
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->colour.physicalAddress, bank.physicalAddress + 64);
    EXPECT_EQ(bitmap->alpha.physicalAddress, bank.physicalAddress + 128);
    EXPECT_EQ(rows[1].colourBitmap, bitmap);
    EXPECT_EQ(rows[2].colourBitmap, nullptr);

    // This has to run while the table still refers to these rows.
    gfxFreeAllRasterBitmaps();
    EXPECT_THAT(rows, testing::Each(testing::Field(&gfxRaster::colourBitmap, nullptr)));
    // The rows are local to the test, so the design's table must be back before they go out of
    // scope.
    hmi_rasters = designRows;
    pGfxImageBanks = {};
    DrvVideoFree(bank);
}

} // namespace
