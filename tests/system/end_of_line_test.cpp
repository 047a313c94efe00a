// The end-of-line commands and the self test.
#include "hmi_logic/features/end_of_line/screen_table.h"
#include "sim/board/file_root.h"
#include "tests/support/cluster_test.h"
#include "tests/support/png_bytes.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Values of EolResponse. A command that is ignored sends no response at all, which the tests see
// as an empty list.
constexpr u32 kDone = 1;
constexpr u32 kNotSupported = 3;
// The size of the panel, and the size that a test picture must have to be accepted.
constexpr int kWidth = 1280;
constexpr int kHeight = 422;

// Sends a command as a code with three arguments, collects the responses to it and compares the
// panel with what the command should have drawn.
class EndOfLine : public ClusterTest {
protected:
    EndOfLine() { start(); }

    // Each returns the responses.
    std::vector<u32> command(u32 code, u32 first = 0, u32 second = 0, u32 third = 0) {
        // Drops what was sent earlier, so the result holds the responses to this command alone.
        forgetSent();
        set({{Signal::EolCommand, code},
             {Signal::EolArgument1, first},
             {Signal::EolArgument2, second},
             {Signal::EolArgument3, third}});
        return sent(Signal::EolResponse);
    }
    std::vector<u32> leave() { return command(0); }
    std::vector<u32> show(EolScreen id) { return command(1, static_cast<u32>(id)); }
    std::vector<u32> move(i8 x, i8 y) {
        // The offsets travel as unsigned bytes in the second and third arguments, so -5 is sent as
        // 251.
        return command(2, 0, static_cast<u8>(x), static_cast<u8>(y));
    }
    std::vector<u32> fill(u32 red, u32 green, u32 blue) { return command(3, red, green, blue); }

    static sim::Picture file(const std::string& path) {
        return sim::readPng(sim::boardRoot() + path);
    }

    // Compares without tolerance: a single pixel that is off by one fails. The colour is 0xRRGGBB.
    static testing::AssertionResult panelIsAll(u32 colour) {
        sim::Picture expected(kWidth, kHeight);
        std::ranges::fill(expected.pixels, colour);
        return samePicture(panelPicture(), expected);
    }
};

TEST_F(EndOfLine, ThePanelEqualsEachPictureFile) {
    sim::Picture previous = panelPicture();
    for (const EolScreenRow& screen : stHmiEolScreenTbl) {
        SCOPED_TRACE(screen.path);
        const sim::Picture picture = file(screen.path);
        // If the file equalled what is already on the panel, the comparison below would pass even
        // when the command drew nothing.
        EXPECT_NE(picture, previous);
        // GreyShades has a row and a file but is refused. The panel must then keep the last
        // supported picture, which is why previous moves on only for supported ones.
        const bool supported = screen.id != EolScreen::GreyShades;
        EXPECT_THAT(show(screen.id), ElementsAre(supported ? kDone : kNotSupported));
        if (supported) {
            previous = picture;
        }
        EXPECT_TRUE(samePicture(panelPicture(), previous));
    }
    EXPECT_THAT(show(EolScreen{12}), ElementsAre(kNotSupported));
}

TEST_F(EndOfLine, TheClusterComesBackWithWhatChangedMeanwhile) {
    const sim::Picture before = panelPicture();
    // With no test screen up, neither leaving nor code 4 gets an answer or changes the panel.
    EXPECT_THAT(leave(), IsEmpty());
    EXPECT_THAT(command(4), IsEmpty());
    EXPECT_TRUE(samePicture(panelPicture(), before));

    set(Signal::u32Odo, 999);
    EXPECT_THAT(fill(1, 2, 3), ElementsAre(kDone));
    EXPECT_THAT(fill(255, 128, 0), ElementsAre(kDone));
    set(Signal::u32Odo, 123'456);
    EXPECT_TRUE(panelIsAll(0xFF8000));

    EXPECT_THAT(leave(), IsEmpty());
    // The odometer went to 999 before the fill and to 123,456 behind it. The panel can equal the
    // earlier picture only if the cluster took up the later value while it was covered.
    EXPECT_TRUE(samePicture(panelPicture(), before));
}

TEST_F(EndOfLine, OffsetsMoveTheCalibrationPicturesAlone) {
    const sim::Picture picture = file("/eol_graphics/cal_tacho.png");
    // Built by hand as the picture moved 5 to the left and 10 down: pixel (100, 100) comes from
    // (105, 90). The top 10 rows and the right 5 columns keep the value of a new Picture.
    sim::Picture moved(kWidth, kHeight);
    for (int y = 10; y < kHeight; ++y) {
        for (int x = 0; x < kWidth - 5; ++x) {
            moved.at(x, y) = picture.at(x + 5, y - 10);
        }
    }
    show(EolScreen::TachometerCalibration);
    EXPECT_THAT(move(-5, 10), ElementsAre(kDone));
    EXPECT_TRUE(samePicture(panelPicture(), moved));
    // Showing the screen again must drop the offset.
    show(EolScreen::TachometerCalibration);
    EXPECT_TRUE(samePicture(panelPicture(), picture));

    // An offset from a calibration picture must not carry over to White, and White itself takes
    // none: the command gets no answer and the panel stays filled to its edges.
    move(20, -20);
    leave();
    show(EolScreen::White);
    EXPECT_THAT(move(1, 1), IsEmpty());
    EXPECT_TRUE(panelIsAll(0xFFFFFF));
}

TEST_F(EndOfLine, AnySoundFileIsShownAndNoOther) {
    const TemporaryFolder root;
    sim::setBoardRoot(root.path());
    const auto png = [](PngSource source, const std::vector<u8>& pixel) {
        source.width = kWidth;
        // A height of 1 is the default of PngSource and here means the full panel height, so only
        // a case that wants a wrong height names one.
        source.height = source.height == 1 ? kHeight : source.height;
        for (int x = 0; x < kWidth; ++x) {
            source.row.insert(source.row.end(), pixel.begin(), pixel.end());
        }
        return pngBytes(source);
    };

    // Each file stores its pixels differently but must end up as plain RGB: grey 0x40 becomes
    // 0x404040, palette entry 1 gives 0x040506, and the alpha of 10 leaves its colour as it is.
    const std::pair<std::string, u32> sound[] = {
        {png({.colourType = PNG_COLOR_TYPE_GRAY}, {0x40}), 0x404040},
        {png({.colourType = PNG_COLOR_TYPE_PALETTE, .palette = {{0, 0, 0}, {4, 5, 6}}}, {1}),
         0x040506},
        {png({.colourType = PNG_COLOR_TYPE_RGBA}, {7, 8, 9, 10}), 0x070809},
        {png({.interlace = PNG_INTERLACE_ADAM7}, {1, 2, 3}), 0x010203},
    };
    for (const auto& [bytes, colour] : sound) {
        // Written to the same path each time, so the file has to be read anew for each command.
        root.write("eol_graphics/red.png", bytes);
        EXPECT_THAT(show(EolScreen::Red), ElementsAre(kDone));
        EXPECT_TRUE(panelIsAll(colour));
    }

    const std::string whole = png({}, {9, 9, 9});
    testing::internal::CaptureStderr();
    // In turn: a file cut off after three quarters, one that is no PNG, one that is a row too
    // short and one with 16 bits to a channel.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() * 3 / 4), std::string("no PNG"),
          png({.height = kHeight - 1}, {9, 9, 9}), png({.bitDepth = 16}, {9, 9, 9, 9, 9, 9})}) {
        root.write("eol_graphics/red.png", bytes);
        EXPECT_THAT(show(EolScreen::Red), ElementsAre(kNotSupported));
        // The last sound picture stays up; nothing of a refused file may reach the panel.
        EXPECT_TRUE(panelIsAll(0x010203));
    }
    // The temporary root holds only red.png, so these two files do not exist.
    EXPECT_THAT(show(EolScreen::Green), ElementsAre(kNotSupported));
    EXPECT_THAT(show(EolScreen::SpeedometerCalibration), ElementsAre(kNotSupported));

    // A line for each that is refused, naming it and what is wrong.
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string unsound = "hmi: test picture /eol_graphics/red.png is not a whole PNG of "
                                "1280 by 422 pixels at 8 bits; the screen is answered as not "
                                "supported\n";
    // The whole output is compared, so an extra line or another order fails too.
    EXPECT_EQ(said, unsound + unsound + unsound + unsound +
                        "hmi: test picture /eol_graphics/green.png cannot be opened; the screen "
                        "is answered as not supported\n"
                        "hmi: test picture /eol_graphics/cal_speedo.png cannot be opened; the "
                        "screen is answered as not supported\n");
}

TEST_F(EndOfLine, TheSelfTestShowsRedGreenAndBlue) {
    const sim::Picture before = panelPicture();
    set(Signal::u8SelfTestStatus, 1);
    for (const u32 colour : {0xFF0000, 0x00FF00, 0x0000FF}) {
        EXPECT_TRUE(panelIsAll(colour));
        // Each colour lasts about a second. The signal stays at 1 throughout, so the test has to
        // end by itself.
        wait(1s);
    }
    EXPECT_TRUE(samePicture(panelPicture(), before));
}

} // namespace
