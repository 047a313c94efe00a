// What an author writes must be what the engine shows, to the pixel.
#include "tests/display/engine/support/engine_fixture.h"
#include "tests/tools/design_compiler/sample/sample.h"

#include <ostream>

namespace design {

// GoogleTest finds this through the argument's namespace, so it has to be in design for a failed
// comparison to print readable boxes.
void PrintTo(const Box& box, std::ostream* out) {
    *out << box.width << " by " << box.height << " at " << box.x << ", " << box.y;
}

} // namespace design

namespace sample {
namespace {

using design::Box;

class SampleDesign : public EngineFixture {
protected:
    static void show(Exhibit exhibit) { send(L"exhibit", static_cast<int>(exhibit)); }

    // The smallest box around all pixels in which one of the colour's channels is at least half
    // lit.
    static Box extentOf(u32 colour) {
        const sim::Picture picture = flushed();
        // The box starts inside out, so the first lit pixel sets all four sides, and it stays
        // empty if there is none.
        sim::Box box{picture.width, picture.height, 0, 0};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // 0x80 is the top bit of a channel, so red at 60 percent, about 0x99, still
                // counts. White asks for any of the three channels.
                if ((picture.at(x, y) & colour & 0x808080) != 0) {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
                }
            }
        }
        return box.empty() ? Box{} : Box{box.left, box.top, box.width(), box.height()};
    }
};

TEST_F(SampleDesign, PicturesOfBothFormatsStandWhereAndAsTheyWereDrawn) {
    for (const Exhibit exhibit : {Exhibit::Bitmap, Exhibit::Png}) {
        show(exhibit);
        // White matches red and green alike, so this is the whole flag without its clear margin.
        EXPECT_EQ(extentOf(kWhite), kTile);
        EXPECT_EQ(extentOf(kGreen), (Box{kTile.x, kTile.y, 15, 10}));
    }
}

TEST_F(SampleDesign, AnglesRunClockwiseAboutThePivotAndStopAtTheEnds) {
    show(Exhibit::Pointer);
    // Half of 1000 is 90 degrees: the green quarter, 40 to 60 above the pivot, moves to 40 to 60
    // right of it.
    send(L"turn", 500);
    EXPECT_EQ(extentOf(kGreen), (Box{kPivot.x + 40, kPivot.y - 10, 20, 10}));
    send(L"turn", 100'000);
    EXPECT_EQ(extentOf(kGreen), (Box{kPivot.x, kPivot.y + 40, 10, 20}));
    send(L"turn", -1);
    EXPECT_EQ(extentOf(kGreen), (Box{kPivot.x - 10, kPivot.y - 60, 10, 20}));
}

TEST_F(SampleDesign, SlidesRestAtBothEndsAndFadesStartJustAboveZero) {
    show(Exhibit::Rectangle);
    EXPECT_EQ(extentOf(kRed), kTile);
    // At -75 a quarter of the way out is done, -5 of -20. At 75 the tile is coming in from +20 and
    // has about 5 left.
    for (const auto& [value, shift] : {std::pair{-75, -5}, {75, 5}, {100, 0}}) {
        send(L"slide", value);
        EXPECT_EQ(extentOf(kRed), kTile.moved({shift, 0})) << value;
    }
    send(L"opacity", 0);
    EXPECT_EQ(extentOf(kRed), Box{});
    send(L"opacity", 60);
    EXPECT_EQ(extentOf(kRed), kTile);
}

TEST_F(SampleDesign, AClipStaysWhereItIsWhileItsContentLeavesIt) {
    show(Exhibit::Window);
    EXPECT_EQ(extentOf(kRed), kWindow);
    send(L"move", 100);
    // The content now covers x 450 to 510 and y 120 to 160, of which the window shows 500 to 510
    // and 120 to 140.
    EXPECT_EQ(extentOf(kRed), (Box{kWindow.x, kWindow.y + 20, 10, 20}));
}

TEST_F(SampleDesign, ADrivenClipOpensFromNothingUpToItsBox) {
    show(Exhibit::Bar);
    EXPECT_EQ(extentOf(kRed), Box{});
    send(L"width", 25);
    EXPECT_EQ(extentOf(kRed), (Box{kWindow.x, kWindow.y, 25, kWindow.height}));
    // This is more than the window's width of 60, so the clip stops at its box.
    send(L"width", 500);
    send(L"variant", 1);
    EXPECT_EQ(extentOf(kGreen), kWindow);
}

TEST_F(SampleDesign, ColoursFollowTheOffsetOrElseTheVariant) {
    show(Exhibit::Colours);
    // 1 and 11 are the same status, for the skin and the standard variant. plain_status has not
    // been sent yet and shows its key 0, blue.
    send(L"status", 1);
    EXPECT_EQ(extentOf(kRed), kTile);
    EXPECT_EQ(extentOf(kBlue), kWindow);
    send(L"status", 11);
    send(L"plain_status", 1);
    EXPECT_EQ(extentOf(kGreen), kTile);
    EXPECT_EQ(extentOf(kRed), kWindow);
    // Status 0 is blue in both variants, while plain_status is still 1 and turns green through the
    // variant alone.
    send(L"status", 10);
    send(L"variant", 1);
    EXPECT_EQ(extentOf(kBlue), kTile);
    EXPECT_EQ(extentOf(kGreen), kWindow);
}

TEST_F(SampleDesign, TextKeepsToItsBoxAndFollowsTheReadingOrder) {
    constexpr int kSideBearing = 4;
    show(Exhibit::Label);
    const Box label = extentOf(kWhite);
    EXPECT_NEAR(label.centre().x, kLine.centre().x, 1);
    EXPECT_NEAR(label.centre().y, kLine.centre().y, 1);

    show(Exhibit::Text);
    sendText(L"text", L"HEH");
    // The letters and the box are the same as the label's, so the top must be too.
    EXPECT_EQ(extentOf(kWhite).y, label.y);
    EXPECT_NEAR(extentOf(kWhite).x, kLine.x, kSideBearing);
    send(L"ui_justify_mode", 7);
    send(L"number", 88);
    EXPECT_NEAR(extentOf(kWhite).right(), kLine.right(), kSideBearing);

    for (const int mode : {4, 7}) {
        send(L"ui_justify_mode", mode);
        // A text that is too long must be cut at the box and yet fill more than 180 of its 200
        // pixels, so it may not vanish either.
        sendText(L"text", L"Wider than the box by a long way");
        EXPECT_TRUE(kLine.contains(extentOf(kWhite))) << mode;
        EXPECT_GT(extentOf(kWhite).width, kLine.width - 20);
    }
}

TEST_F(SampleDesign, ControlsRunOnEveryTrigger) {
    show(Exhibit::Control);
    send(L"a", 10);
    // b is still 0, so the condition fails and the clip keeps its width of 0.
    EXPECT_EQ(extentOf(kRed).width, 0);
    send(L"b", 8);
    // 10 * 3 - 8 / 2, computed although only b was sent this time.
    EXPECT_EQ(extentOf(kRed).width, 26);
    send(L"b", -1);
    EXPECT_EQ(extentOf(kRed).width, 5);
}

} // namespace
} // namespace sample
