/*
 * Takes pictures of the simulated panel and compares them, either with a reference file or with
 * each other. Both public checks end in compare(), which tolerates a limited difference per
 * channel and a limited number of pixels beyond it. On failure the actual picture is written to
 * the failures folder, and its path goes into the assertion message. If the sizes agree, a picture
 * marking the differences is written too.
 */
#include "tests/support/pictures.h"

#include "sim/board/display/display_controller.h"
#include "sim/panel/png_file.h"

#include <filesystem>

namespace {

// The largest difference in any one colour channel, not their sum; the top byte is ignored. For
// 0x102030 and 0x122C30 the channels differ by 2, 12 and 0, which gives 12.
int channelDistance(u32 first, u32 second) {
    int distance = 0;
    for (const int shift : {0, 8, 16}) {
        distance = std::max(
            distance, std::abs(static_cast<u8>(first >> shift) - static_cast<u8>(second >> shift)));
    }
    return distance;
}

std::string keep(const sim::Picture& picture, const std::string& name) {
    const std::string path = HMI_PICTURE_FAILURES "/" + name + ".png";
    sim::writePng(path, picture);
    return path;
}

testing::AssertionResult compare(const sim::Picture& actual, const sim::Picture& expected,
                                 const std::string& name, PictureTolerance tolerance) {
    // Sizes are compared first because the loop below uses one index for both pixel arrays.
    if (actual.width != expected.width || actual.height != expected.height) {
        return testing::AssertionFailure()
               << keep(actual, name) << " is " << actual.width << " by " << actual.height
               << ", not " << expected.width << " by " << expected.height;
    }

    // Magenta where the pictures differ, on a dim copy of the expected one.
    constexpr u32 kMagenta = 0xFF00FF;
    // Shifting the whole word by two quarters all the channels at once, but pushes low bits into
    // the channel below. The mask removes them: 0xFF80FF becomes 0x3FE03F and then 0x3F203F.
    constexpr u32 kQuarterMask = 0x3F3F3F;
    sim::Picture difference(actual.width, actual.height);
    int differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
        const bool differs =
            channelDistance(actual.pixels[i], expected.pixels[i]) > tolerance.channel;
        difference.pixels[i] = differs ? kMagenta : expected.pixels[i] >> 2 & kQuarterMask;
        // Counts the pixel and, on the first one only, remembers its index for the message.
        if (differs && differing++ == 0) {
            first = i;
        }
    }
    if (differing <= tolerance.pixels) {
        return testing::AssertionSuccess();
    }
    // The index is turned back into coordinates: in a picture 1280 wide, 2565 is (5, 2).
    return testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first % actual.width << ", "
           << first / actual.width << "); see " << keep(actual, name) << " and "
           << keep(difference, name + ".difference");
}

} // namespace

sim::Picture panelPicture() { return sim::displayController().picture(); }

sim::Picture panelPicture(const sim::Box& area) {
    const sim::Picture whole = panelPicture();
    // Clipping keeps the reads below inside the panel. An area partly outside gives a smaller
    // picture, and one wholly outside an empty picture, since negative sizes are raised to 0.
    const sim::Box box = area.within({0, 0, whole.width, whole.height});
    sim::Picture part(std::max(box.width(), 0), std::max(box.height(), 0));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            part.at(x, y) = whole.at(box.left + x, box.top + y);
        }
    }
    return part;
}

testing::AssertionResult matchesReference(const sim::Picture& actual, const std::string& name,
                                          PictureTolerance tolerance) {
    const std::string reference = HMI_PICTURE_REFERENCES "/" + name + ".png";
    // A missing reference fails the test rather than being created, so that a person looks at the
    // picture before it becomes the standard.
    if (!std::filesystem::exists(reference)) {
        return testing::AssertionFailure() << "there is no " << reference << "; if "
                                           << keep(actual, name) << " looks right, copy it there";
    }
    return compare(actual, sim::readPng(reference), name, tolerance);
}

testing::AssertionResult samePicture(const sim::Picture& actual, const sim::Picture& expected,
                                     PictureTolerance tolerance) {
    // The failure files are named after the running test, so this has to be called from within
    // one; elsewhere GoogleTest returns a null pointer here.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return compare(actual, expected, std::string(test.test_suite_name()) + "." + test.name(),
                   tolerance);
}
