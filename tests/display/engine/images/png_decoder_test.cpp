/*
 * Feeds PNG files built in memory to the decoder and checks the rows it returns, the files it
 * refuses and its recovery after a failure. Sources of different colour types and depths must come
 * out as 24-bit RGB, or as 32-bit RGBA when some pixel is not fully opaque. The rows are read
 * after the source file is closed.
 */
#include "display/engine/images/png_decoder.h"
#include "platform/files.h"
#include "tests/display/engine/support/engine_fixture.h"
#include "tests/support/png_bytes.h"

namespace {

// Takes the bytes by value because fmemopen needs a writable buffer, which must outlive the stream
// opened on it.
std::optional<gfx::PixelRows> decode(std::string bytes) {
    const platform::File file(fmemopen(bytes.data(), bytes.size(), "rb"));
    return gfx::decodePng(file.get());
}

TEST(PngDecoderTest, EveryColourTypeBecomesRgbWithAlphaOnlyWhereItIsUsed) {
    const std::vector<png_color> palette{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const std::vector<u8> opaque{1, 2, 3, 4, 5, 6};
    // Rows hold two pixels. Of 16-bit samples the high byte is kept, so the nines vanish. Alpha is
    // dropped when every pixel has 255, yet a single 254 keeps it. A palette's transparent entry
    // counts only if a pixel uses it: indices 0 and 1 give RGB, 0 and 2 RGBA.
    const std::pair<PngSource, std::vector<u8>> cases[] = {
        {{.row = opaque}, opaque},
        {{.row = opaque, .interlace = PNG_INTERLACE_ADAM7}, opaque},
        {{.bitDepth = 16, .row = {1, 9, 2, 9, 3, 9, 4, 9, 5, 9, 6, 9}}, opaque},
        {{.colourType = PNG_COLOR_TYPE_RGBA, .row = {1, 2, 3, 255, 4, 5, 6, 255}}, opaque},
        {{.colourType = PNG_COLOR_TYPE_RGBA, .row = {1, 2, 3, 255, 4, 5, 6, 254}},
         {1, 2, 3, 255, 4, 5, 6, 254}},
        {{.colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1, .row = {0x80}},
         {255, 255, 255, 0, 0, 0}},
        {{.colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .row = {7, 255, 8, 0}},
         {7, 7, 7, 255, 8, 8, 8, 0}},
        {{.colourType = PNG_COLOR_TYPE_PALETTE,
          .row = {0, 1},
          .palette = palette,
          .paletteAlpha = {255, 255, 0}},
         opaque},
        {{.colourType = PNG_COLOR_TYPE_PALETTE,
          .row = {0, 2},
          .palette = palette,
          .paletteAlpha = {255, 255, 0}},
         {1, 2, 3, 255, 7, 8, 9, 0}},
    };
    for (auto [source, expected] : cases) {
        source.height = 3;
        const gfx::PixelRows rows = decode(pngBytes(source)).value();
        EXPECT_EQ(rows.bitsPerPixel, 8 * expected.size() / source.width);
        EXPECT_EQ(rows.alphaMask != 0, rows.bitsPerPixel == 32);
        // Compares the third row, which also proves that rows are bytesPerRow apart and carry no
        // padding.
        EXPECT_THAT(std::span(rows.pixels + 2 * rows.bytesPerRow, rows.bytesPerRow),
                    testing::ElementsAreArray(expected));
    }
}

TEST(PngDecoderTest, AFileThatIsCutOrCorruptedAnywhereIsRefused) {
    const std::string sound = pngBytes({.width = 5, .height = 5});
    testing::internal::CaptureStderr();
    // Stops before the last 12 bytes, the closing IEND chunk: 4 of length, 4 of type and 4 of
    // checksum.
    for (std::size_t position = 1; position + 12 < sound.size(); ++position) {
        std::string corrupted = sound;
        corrupted[position] ^= 0x10;
        EXPECT_FALSE(decode(corrupted)) << "byte " << position;
        EXPECT_FALSE(decode(sound.substr(0, position))) << position << " bytes";
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(decode(sound));
}

TEST(PngDecoderTest, AnOversizedFileDoesNotSpoilLaterOnes) {
    EXPECT_FALSE(decode(pngBytes({.width = 70000})));
    EXPECT_THAT(gEngineErrors, testing::ElementsAre(L"Cannot allocate for PNG buffer"));
    EXPECT_TRUE(decode(pngBytes({})));

    // After freePngBuffer the decoder has to get itself a new buffer for a picture of the same
    // size.
    EXPECT_TRUE(decode(pngBytes({.width = 1280, .height = 422})));
    gfx::freePngBuffer();
    EXPECT_TRUE(decode(pngBytes({.width = 1280, .height = 422})));
}

} // namespace
