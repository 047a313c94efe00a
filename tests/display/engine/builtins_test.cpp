/*
 * Calls the engine's built-in names through the same functions as the design's own animations and
 * checks their result, the object's state and the picture. Those that recolour, move or change a
 * brush, font or image act on the object last chosen with gfxSetObj, so a test selects first.
 * Pictures come from drawn(), which also compares the partial drawing with a complete redraw; a
 * test therefore calls it even where it ignores the result.
 */
#include "display/engine/object_tree.h"
#include "display/engine/raised_objects.h"
#include "display/engine/routing.h"
#include "display/engine/utilities.h"
#include "tests/display/engine/showcase/showcase.h"
#include "tests/display/engine/support/engine_fixture.h"

namespace {

using showcase::kGreenSquare;
using showcase::kRedSquare;

constexpr u32 kRedPixel = 0xFF0000;
constexpr u32 kBluePixel = 0x0000FF;

class Builtins : public EngineFixture {
protected:
    static gfxRect boundsOf(int id) { return gfxObjectBounds(gfxFindObjectById(id)); }

    // Also checks that the changes so far have damaged all that they had to.
    static sim::Picture drawn() {
        gfxFlushOutput();
        // Without the wait, the picture could be read before the flushed drawing has reached the
        // panel.
        waitForPanel();
        sim::Picture picture = panelPicture();
        EXPECT_TRUE(samePicture(picture, redrawn()));
        return picture;
    }
};

TEST_F(Builtins, RecolourTheSelectedObject) {
    EXPECT_FALSE(gfxAnimateNameText(L"gfxColorFgObj", L"#ff0000")) << "nothing is selected";
    gfxAnimateName(L"gfxSetObj", kGreenSquare);
    EXPECT_TRUE(gfxAnimateNameText(L"gfxColorFgObj", L"#ff0000"));
    EXPECT_EQ(drawn().at(530, 370), kRedPixel);

    // A long text that is no colour must be refused.
    EXPECT_FALSE(gfxAnimateNameText(L"gfxColorFgObj", std::wstring(200, L'x').c_str()));
    // Colours may be given as # with hexadecimal digits or as three decimal numbers.
    EXPECT_TRUE(gfxAnimateNameText(L"gfxColorFgObj", L"0 0 255"));
    EXPECT_EQ(drawn().at(530, 370), kBluePixel);
    gfxAnimateNameText(L"gfxColorBgObj", L"1 2 3");
    // The style keeps red in the lowest byte, so 1 2 3 becomes 0x030201, whereas a pixel of the
    // panel has red in the highest.
    EXPECT_EQ(gfxNodeOf(gfxFindObjectById(kGreenSquare)).style.bg, 0x030201U);
}

TEST_F(Builtins, MoveOnceBothDistancesAreGivenAndReportThePlace) {
    for (const int id : {kRedSquare, kGreenSquare}) {
        const gfxRect before = boundsOf(id);
        gfxAnimateName(L"gfxSetObj", id);
        // The first distance is only kept, and the object moves when the second arrives. In the
        // second round this must fail again, which proves that no distance is left over from the
        // first object.
        EXPECT_FALSE(gfxAnimateName(L"gfxMoveObjX", 5));
        EXPECT_TRUE(gfxAnimateName(L"gfxMoveObjY", 8));
        EXPECT_EQ(boundsOf(id).x0, before.x0 + 5);
        gfxAnimateName(L"gfxGetObjXY", id);
        gfxAnimateName(L"gfxGetObjWH", id);
        // The query built-ins leave their answers as the current values of other names, such as
        // gfxObjY.
        EXPECT_EQ(gfxGetCurValueByName(L"gfxObjY"), before.y0 + 8);
        EXPECT_EQ(gfxGetCurValueByName(L"gfxObjW"), 59);
        drawn();
    }
}

TEST_F(Builtins, SetABrushThatTheDesignHas) {
    const sim::Picture before = drawn();
    gfxAnimateName(L"gfxSetObj", kGreenSquare);
    EXPECT_FALSE(gfxAnimateName(L"gfxSetBrush", 9));
    EXPECT_TRUE(gfxAnimateName(L"gfxSetBrush", 5));
    EXPECT_NE(drawn(), before);
}

TEST_F(Builtins, SetTheFontOfALabelAndOfEveryCard) {
    // The font with the tallest cell gives the caption a height that can be predicted from the
    // table.
    const auto largest = std::ranges::max_element(hmi_fontHeaders, {}, &tFontHeader::cellHeight);
    const wchar_t* name = hmi_fonts[largest->fontIndex].name;
    gfxAnimateName(L"gfxSetObj", showcase::kCaption);
    EXPECT_FALSE(gfxAnimateNameText(L"gfxSetFont", L"no such font"));
    EXPECT_TRUE(gfxAnimateNameText(L"gfxSetFont", name));
    const gfxRect caption = boundsOf(showcase::kCaption);
    EXPECT_EQ(caption.y1 - caption.y0, largest->cellHeight);

    gfxAnimateName(L"gfxSetObj", showcase::kCards);
    EXPECT_TRUE(gfxAnimateNameText(L"gfxSetFont", name)) << "its only label is on a hidden card";
    // Brings up another card after the font change, so that drawn() checks the drawing with the
    // new font.
    send(L"cards", 2);
    drawn();
}

TEST_F(Builtins, SetThePictureOfAnImage) {
    const auto disc = std::ranges::find_if(hmi_imageobjs, [](const gfxImageObject& image) {
        return image.path.view().find(L"disc") != std::wstring_view::npos;
    });
    ASSERT_NE(disc, hmi_imageobjs.end());
    gfxAnimateName(L"gfxSetObj", kGreenSquare);
    // The selected square is not an image object, so the call is refused even though the picture
    // exists.
    EXPECT_FALSE(gfxAnimateNameText(L"gfxSetImage", disc->path.c_str()));
    gfxAnimateName(L"gfxSetObj", showcase::kBadge);
    EXPECT_TRUE(gfxAnimateNameText(L"gfxSetImage", disc->path.c_str()));
    EXPECT_EQ(boundsOf(showcase::kBadge).x1 - boundsOf(showcase::kBadge).x0, 90);
    drawn();
}

// The pixel at 545, 330 lies where the two squares compete. It is not red at first, turns red when
// the red square is raised, and goes back when the green one is raised after it, so the last one
// raised is on top.
TEST_F(Builtins, RaiseAnObjectInPlaceAndPutItBack) {
    send(L"shift", 10);
    send(L"grow", 100);
    const gfxRect grown = boundsOf(kRedSquare);
    send(L"grow", 0);
    const sim::Picture before = drawn();
    ASSERT_NE(before.at(545, 330), kRedPixel);

    EXPECT_TRUE(gfxAnimateName(L"gfxPopToTop", kRedSquare));
    EXPECT_FALSE(gfxAnimateName(L"gfxPopToTop", kRedSquare));
    EXPECT_EQ(drawn().at(545, 330), kRedPixel);
    send(L"grow", 100);
    // A raised object still follows its animations and reaches the same bounds as in its old
    // place.
    EXPECT_EQ(boundsOf(kRedSquare), grown);
    send(L"grow", 0);

    EXPECT_TRUE(gfxAnimateName(L"gfxPopToTop", kGreenSquare));
    EXPECT_EQ(drawn().at(545, 330), before.at(545, 330));
    EXPECT_TRUE(gfxAnimateName(L"gfxUnpop", kRedSquare));
    EXPECT_FALSE(gfxAnimateName(L"gfxUnpop", kRedSquare));
    // The green square is still raised here; the id 0 puts it back without naming it.
    gfxAnimateName(L"gfxUnpop", 0);
    EXPECT_TRUE(samePicture(drawn(), before));
}

TEST_F(Builtins, RaiseARoot) {
    const sim::Picture before = drawn();
    // A copy, because raising the root empties its slot in the sequence. The slot itself remains,
    // so the root can return to the same position.
    const gfxObjectRef root = hmi_sequence.front();
    ASSERT_TRUE(gfxRaiseObject(root));
    EXPECT_FALSE(hmi_sequence.front().exists());
    EXPECT_TRUE(samePicture(drawn(), before));
    gfxUnraiseAll();
    EXPECT_EQ(hmi_sequence.front(), root);
}

TEST_F(Builtins, HoldTheDrawingAndReportAText) {
    const sim::Picture before = flushed();
    gfxAnimateName(L"gfxCacheOutput", 1);
    send(L"popup", 1);
    // The flush must show nothing of the popup while the output is held; releasing it lets the
    // change through.
    EXPECT_TRUE(samePicture(flushed(), before));
    EXPECT_TRUE(gfxAnimateName(L"gfxCacheOutput", 0));
    EXPECT_NE(drawn(), before);

    gfxAnimateNameText(L"gfxErrorOutput", L"first");
    gfxAnimateNameText(L"gfxErrorOutput", L"second");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(L"first", L"second"));
}

} // namespace
