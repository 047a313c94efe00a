/*
 * Writes picture files byte by byte, loads them through DdbImageLoad and checks the raster as well
 * as the pixels drawn from it. DdbFile puts the header first and then chains plane data or runs.
 * The load helper stores the bytes in a temporary board root, and shownRow draws the loaded
 * bitmap. Files that are damaged or cut short must leave an empty raster and return the video
 * memory of the picture loaded before.
 */
#include "display/target/ddb_format.h"
#include "display/target/ddb_loader.h"
#include "sim/board/file_root.h"
#include "tests/display/target/target_fixture.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::ElementsAre;

constexpr u16 k8Bit = 0x8001;
constexpr u16 k16Bit = 0x8002;
constexpr u16 kAlpha = 0x8003;

// Builds a file's bytes.
struct DdbFile {
    explicit DdbFile(const tDdbHeader& header) {
        words({header.width, header.height, header.format, header.flags});
    }

    DdbFile& bytes(std::initializer_list<int> values) {
        for (const int value : values) {
            // Only the low eight bits are kept, which lets words pass a whole value and lets runs
            // use negative counts: -3 becomes 0xFD.
            content += static_cast<char>(value);
        }
        return *this;
    }

    DdbFile& words(std::initializer_list<int> values) {
        for (const int value : values) {
            // The low byte comes first, so 0xFC00 is stored as 00 FC.
            bytes({value, value >> 8});
        }
        return *this;
    }

    DdbFile& zeros(std::size_t count) {
        content.append(count, '\0');
        return *this;
    }

    std::string content;
};

class DdbLoader : public TargetFixture {
protected:
    void TearDown() override {
        // The loaded bitmap has to go before the base class takes the target down.
        egl_BitmapDelete(raster.colourBitmap);
        TargetFixture::TearDown();
    }

    bool load(std::string_view content) {
        sim::setBoardRoot(folder.path());
        folder.write("a/b.c.ddb", content);
        // The name asked for differs from the file written: the backslash becomes a slash and only
        // the last extension is replaced, so the dot in b.c stays.
        return DdbImageLoad(L"a\\b.c.png", &raster);
    }

    // The first pixels of a row, drawn in white on blue.
    std::vector<u32> shownRow(int y, int count) {
        egl_SetBackground(gc, 0xFFFF);
        show(0x0000FF, [&] { EXPECT_EQ(blit(raster.colourBitmap, 0, 0), 0); });
        return panelPicture({0, y, count, y + 1}).pixels;
    }

    TemporaryFolder folder;
    // Neither layout leaves a 9 here, so the tests can tell that loading sets the option.
    gfxRaster raster{.bitmapOption = 9};
};

TEST_F(DdbLoader, PlanesHaveTheSizeOfTheirLayoutWhateverOptionTheRasterHad) {
    // Rows are 200 bytes long, so the red pixel opens row 1. The ten rows take 2000 bytes, rounded
    // up to 2048.
    ASSERT_TRUE(load(DdbFile({100, 10, k16Bit, 0}).zeros(200).words({0xFC00}).zeros(1846).content));
    EXPECT_EQ(raster.colourBitmap->colour.size, 2048U);
    EXPECT_EQ(raster.bitmapOption, 0);
    EXPECT_EQ(raster.maskReference, -1);
    EXPECT_THAT(shownRow(1, 1), ElementsAre(0xFF0000));

    // Rows now take 256 bytes and the plane 2816, which is eleven such rows, yet the raster still
    // reports 100 by 10.
    ASSERT_TRUE(load(DdbFile({100, 10, k16Bit, ddb::kPowerOfTwo})
                         .zeros(256)
                         .words({0x83E0})
                         .zeros(2558)
                         .content));
    EXPECT_EQ(raster.colourBitmap->colour.size, 2816U);
    EXPECT_EQ(raster.bitmapOption, 0xFF);
    EXPECT_EQ(std::pair(raster.width, raster.height), (std::pair<i16, i16>(100, 10)));
    EXPECT_THAT(shownRow(1, 1), ElementsAre(0x00FF00));
}

DdbFile colourAndAlphaRuns() {
    // A negative count precedes that many single values, a positive one a value to repeat, and
    // zero adds nothing. The colours are red and three greens; the alphas are 255, 0, 255 and then
    // five of 255, so the second pixel lets the blue through.
    return DdbFile({4, 1, kAlpha, ddb::kRunLength | ddb::kAlphaPlane})
        .words({-1, 0xFC00, 0, 3, 0x83E0})
        .bytes({-3, 255, 0, 255, 0, 5, 255});
}

TEST_F(DdbLoader, DecodesRunsOfBothPlanes) {
    ASSERT_TRUE(load(colourAndAlphaRuns().content));
    EXPECT_TRUE(raster.hasAlpha);
    EXPECT_EQ(raster.maskReference, 0);
    EXPECT_THAT(shownRow(0, 5), ElementsAre(0xFF0000, 0x0000FF, 0x00FF00, 0x00FF00, 0x0000FF));
}

TEST_F(DdbLoader, EightBitPicturesAreDrawnAsAlphaMaps) {
    for (const DdbFile& file : {DdbFile({2, 1, k8Bit, ddb::kRunLength}).bytes({1, 0, 7, 255}),
                                DdbFile({2, 1, kAlpha, 0}).bytes({0, 255}).zeros(62)}) {
        ASSERT_TRUE(load(file.content));
        EXPECT_THAT(shownRow(0, 3), ElementsAre(0x0000FF, 0xFFFFFF, 0x0000FF));
    }
}

TEST_F(DdbLoader, ATransparentPictureShowsOnlyItsOpaquePixels) {
    // Both pixels are the same red and differ only in the top bit, which marks the opaque one.
    ASSERT_TRUE(load(DdbFile({2, 1, 0x8082, 0}).words({0x7C00, 0xFC00}).zeros(60).content));
    EXPECT_THAT(shownRow(0, 2), ElementsAre(0x0000FF, 0xFF0000));
}

TEST_F(DdbLoader, TruncatedAndCorruptFilesLeaveTheRasterEmptyAndLeakNothing) {
    // Among these are planes one byte short, 63 of 64 and 127 of 128, and runs that write more
    // than the plane holds.
    std::vector<std::string> files{
        DdbFile({4, 1, 0x0002, 0}).zeros(64).content,
        DdbFile({4, 1, 0x8004, 0}).zeros(64).content,
        DdbFile({0, 1, k16Bit, 0}).content,
        DdbFile({4, 1, k16Bit, 0}).zeros(63).content,
        DdbFile({4, 1, k16Bit, ddb::kAlphaPlane}).zeros(127).content,
        DdbFile({4, 1, k8Bit, ddb::kAlphaPlane}).zeros(128).content,
        DdbFile({4, 1, kAlpha, ddb::kRunLength}).bytes({8, 0}).content,
        DdbFile({4, 1, k8Bit, ddb::kRunLength}).bytes({65, 0}).content,
        DdbFile({4, 1, k16Bit, ddb::kRunLength}).words({-32768}).zeros(65536).content,
        DdbFile({0x7FFF, 0x7FFF, k16Bit, ddb::kPowerOfTwo}).content,
        DdbFile({0xFFFF, 0xFFFF, k16Bit, 0}).content,
    };
    const std::string sound = colourAndAlphaRuns().content;
    // Every proper prefix of a good file must fail too, from the empty one to the one that lacks
    // the last byte.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        files.push_back(sound.substr(0, length));
    }

    const u32 bytesBefore = DrvVideoBytesInUse();
    for (const std::string& file : files) {
        SCOPED_TRACE(&file - files.data());
        // A good picture is loaded first, so that the failing load has something to release.
        ASSERT_TRUE(load(sound));
        EXPECT_FALSE(load(file));
        EXPECT_EQ(raster.colourBitmap, nullptr);
        EXPECT_EQ(raster.width | raster.height, 0);
        // Deleted bitmaps keep their memory until they are flushed, so the count is right only
        // after this.
        egl_FlushImageDeletes();
        EXPECT_EQ(DrvVideoBytesInUse(), bytesBefore);
    }
    EXPECT_FALSE(DdbImageLoad(L"missing.png", &raster));
    EXPECT_FALSE(DdbImageLoad(nullptr, &raster));
}

} // namespace
