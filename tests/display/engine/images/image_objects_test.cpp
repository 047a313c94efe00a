/*
 * Checks when the engine loads, shares, evicts, replaces and frees the pictures of image objects,
 * and what it draws when one cannot be loaded. The fixture opens the display on a temporary root,
 * so tests can add good and broken picture files beside the linked ones. Tests route a value or a
 * path, then look at both sides of the result: coloured pixels on the panel, and the engine's
 * rasters and counters. gfxLoadedImageCount is repeatedly compared with a fresh count of loaded
 * rasters, because the two have to stay in step.
 */
#include "display/engine/images/image_objects.h"
#include "display/engine/images/raster_loader.h"
#include "display/engine/object_tree.h"
#include "display/target/egl.h"
#include "sim/board/file_root.h"
#include "tests/display/engine/support/engine_fixture.h"
#include "tests/support/png_bytes.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr sim::Box kPhotoArea{690, 0, 760, 80};
constexpr int kGalleryCards = 90;

class ImageObjectsTest : public EngineFixture {
protected:
    void SetUp() override {
        // The links have to be made while boardRoot() still names the original root; after
        // setBoardRoot they would point into the temporary folder itself.
        for (const char* folder : {"/fonts", "/images"}) {
            std::filesystem::create_symlink(sim::boardRoot() + folder, root.path() + folder);
        }
        // One pixel wide and 50 high, so a shown blue.png adds exactly 50 blue pixels.
        root.write("blue.png", pngBytes({.width = 1, .height = 50, .row = {0, 0, 255}}));
        sim::setBoardRoot(root.path());
        open();
    }

    // Goes from the object to its image entry through kindIndex, and from there to the raster that
    // the entry refers to. Several entries may refer to one raster.
    static gfxRaster& rasterOf(const gfxDynamicObject& object) {
        return hmi_rasters[hmi_imageobjs[object.kindIndex].raster];
    }
    static gfxRaster& photo() { return rasterOf(objectOf(L"photo_path")); }

    // The gallery's pictures are 10 pixels high and as wide as their card's number.
    static bool galleryHolds(int card) {
        return std::ranges::any_of(hmi_rasters, [&](const gfxRaster& raster) {
            return gfxRasterLoaded(raster) && raster.height == 10 && raster.width == card;
        });
    }

    static std::ptrdiff_t loadedRasters() {
        return std::ranges::count_if(hmi_rasters, gfxRasterLoaded);
    }

    static std::ptrdiff_t pixelsOf(const sim::Picture& picture, u32 colour) {
        return std::ranges::count(picture.pixels, colour);
    }

    TemporaryFolder root;
};

TEST_F(ImageObjectsTest, APictureThatTwoObjectsShareIsLoadedOnceAndOnlyWhenShown) {
    const i32 before = gfxLoadedImageCount;
    for (const i32 card : {1, 2}) {
        // The first card loads the shared picture and raises the count by one. The second shows
        // the same 40 by 40 blue square from the raster already loaded, so the count stays at
        // before + 1.
        send(L"twins", card);
        EXPECT_EQ(pixelsOf(flushed({850, 0, 970, 80}), 0x0000FF), 40 * 40);
        EXPECT_EQ(gfxLoadedImageCount, before + 1);
    }

    // After this even shown pictures are gone, so the redraw has to load them again by itself.
    gfxEvictImages(0, true);
    EXPECT_EQ(loadedRasters(), 0);
    EXPECT_EQ(pixelsOf(redrawn({850, 0, 970, 80}), 0x0000FF), 40 * 40);
    EXPECT_EQ(gfxLoadedImageCount, loadedRasters());
}

TEST_F(ImageObjectsTest, HiddenPicturesAreEvictedInTurnAndComeBack) {
    const tEglBitmap* shownPicture = photo().colourBitmap;
    // Slots left for gallery pictures once the pictures already loaded at the start have taken
    // theirs.
    const int room = kMaxLoadedImages - gfxLoadedImageCount;
    const auto browse = [] {
        for (int card = 1; card <= kGalleryCards; ++card) {
            send(L"gallery", card);
            // Card n is n pixels wide and 10 high, so card 7 must give 70 white pixels; a wrong or
            // missing picture changes the number.
            ASSERT_EQ(pixelsOf(flushed({740, 90, 860, 110}), 0xFFFFFF), card * 10);
            ASSERT_LE(loadedRasters(), kMaxLoadedImages);
        }
    };

    browse();
    EXPECT_EQ(gfxLoadedImageCount, kMaxLoadedImages);
    for (int card = 1; card <= kGalleryCards; ++card) {
        // Only the last cards shown survive, as many as there was room for. With room for 60,
        // cards 31 to 90 would be loaded and 1 to 30 evicted.
        EXPECT_EQ(galleryHolds(card), card > kGalleryCards - room) << "card " << card;
    }

    // The second round evicts and reloads throughout. Equal byte counts show that evicting returns
    // all the video memory it took, and the unchanged bitmap pointer that the photo, shown all
    // along, kept its picture.
    const u32 videoBytes = DrvVideoBytesInUse();
    browse();
    EXPECT_EQ(DrvVideoBytesInUse(), videoBytes);
    EXPECT_EQ(photo().colourBitmap, shownPicture);
}

TEST_F(ImageObjectsTest, ANewPathReplacesThePictureNowOrWhenItIsNextShown) {
    // Copied before the path is replaced, as it is sent back further down.
    const std::wstring original = hmi_imageobjs[objectOf(L"photo_path").kindIndex].path.c_str();
    sendText(L"photo_path", L"blue.png");
    EXPECT_EQ(pixelsOf(flushed(kPhotoArea), 0x0000FF), 50);
    EXPECT_TRUE(damageCoversChanges());
    // Routing the path that is already set reports no change.
    EXPECT_FALSE(gfxAnimateNameText(L"photo_path", L"blue.png"));

    send(L"photo_hidden", 1);
    sendText(L"photo_path", original.c_str());
    // While the object is hidden a new path only drops the old picture; the new one is loaded when
    // the object is shown again.
    EXPECT_FALSE(gfxRasterLoaded(photo()));
    EXPECT_EQ(gfxLoadedImageCount, loadedRasters());
    send(L"photo_hidden", 0);
    EXPECT_EQ(pixelsOf(flushed(kPhotoArea), 0xFF0000), 40 * 40);
}

TEST_F(ImageObjectsTest, AMissingOrCorruptPictureLeavesOnlyItsObjectUndrawn) {
    root.write("text.png", "This is not a picture.");
    root.write("cut.png", pngBytes({.width = 20, .height = 20}).substr(0, 50));
    send(L"photo_hidden", 1);
    const sim::Picture without = flushed();
    send(L"photo_hidden", 0);

    testing::internal::CaptureStderr();
    for (const wchar_t* path : {L"missing.png", L"text.png", L"cut.png"}) {
        // A good picture goes first in each round, so that the bad path has something to remove
        // and an unchanged panel cannot pass for a blank one.
        sendText(L"photo_path", L"blue.png");
        EXPECT_NE(flushed(), without);
        sendText(L"photo_path", path);
        EXPECT_TRUE(samePicture(flushed(), without)) << path;
        EXPECT_TRUE(samePicture(redrawn(), without)) << path;
        EXPECT_EQ(gfxLoadedImageCount, loadedRasters());
    }
    // Once, though each is tried again at every draw.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "hmi: picture missing.png cannot be opened, nor its .ddb; it is left out, and so is "
              "any other picture that fails\n");
}

TEST_F(ImageObjectsTest, ADamagedPictureIsNamedWithTheFileThatIsThere) {
    // There is no cut.png here, only a broken cut.ddb, so the message has to name the .ddb
    // although the path says .png.
    root.write("cut.ddb", "junk");
    testing::internal::CaptureStderr();
    sendText(L"photo_path", L"cut.png");
    flushed();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "hmi: picture cut.ddb is damaged or too large for the video memory; it is left "
              "out, and so is any other picture that fails\n");
}

TEST_F(ImageObjectsTest, ACorruptDeviceBitmapGivesWayToThePng) {
    root.write("glass.ddb", "junk");
    root.write("glass.png", pngBytes({.colourType = PNG_COLOR_TYPE_RGBA}));
    sendText(L"photo_path", L"glass.png");
    EXPECT_TRUE(gfxRasterLoaded(photo()));
    EXPECT_TRUE(photo().hasAlpha);
    // A picture with alpha has a mask reference of 0; the opaque one that replaces it must reset
    // this to kNoImageReference, or the old mask would still count.
    EXPECT_EQ(photo().maskReference, 0);

    sendText(L"photo_path", L"blue.png");
    EXPECT_FALSE(photo().hasAlpha);
    EXPECT_EQ(photo().maskReference, kNoImageReference);
}

TEST_F(ImageObjectsTest, APictureThatGetsNoVideoMemoryIsNotLoaded) {
    gfx::emptyRaster(hmi_rasters[0]);
    // Deletes still pending are carried out before the hoarding starts, so that their memory is
    // hoarded too.
    egl_FlushImageDeletes();
    std::vector<tVideoBuffer> hoard;
    // Takes blocks of 32 MiB until none fits, then of half that size, and so on down to
    // kVideoAlignment, which leaves no gap large enough for even the small blue.png.
    for (u32 size = 32U << 20; size >= kVideoAlignment; size /= 2) {
        for (tVideoBuffer block{.size = size}; DrvVideoAlloc(block); block = {.size = size}) {
            hoard.push_back(block);
        }
    }
    EXPECT_FALSE(gfxLoadPngRaster(L"blue.png", 0));
    EXPECT_FALSE(gfxRasterLoaded(hmi_rasters[0]));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(L"Not enough memory to allocate color DDB"));
    std::ranges::for_each(hoard, DrvVideoFree);
}

TEST_F(ImageObjectsTest, ClosingFreesEveryPictureAndOpeningBringsThemBack) {
    const sim::Picture before = flushed();
    clientCloseConnection(kConnection);
    EXPECT_EQ(DrvVideoBytesInUse(), 0);
    EXPECT_EQ(gfxLoadedImageCount, 0);

    open();
    EXPECT_TRUE(samePicture(redrawn(), before));
}

} // namespace
