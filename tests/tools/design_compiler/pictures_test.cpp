/*
 * Compiles small designs and writes their pictures into a temporary folder, to check which files
 * are rendered, kept or removed when the same folder is used again.
 */
#include "tests/support/temporary_folder.h"
#include "tools/design_compiler/design_error.h"
#include "tools/design_compiler/tables.h"

#include <gmock/gmock.h>

namespace design {
namespace {

class DesignPictures : public testing::Test {
protected:
    DesignPictures() { writeSymbol(4); }

    void writeSymbol(int radius) {
        mArt.write("dot.svg", "<?xml version='1.0'?><svg xmlns='http://www.w3.org/2000/svg' "
                              "viewBox='0 0 10 10'><circle cx='5' cy='5' r='" +
                                  std::to_string(radius) + "'/></svg>");
    }

    // Returns how many pictures were rendered.
    std::size_t build(const Design& design) {
        // The library is created anew for each build, so that a symbol rewritten in between is
        // noticed.
        return writePictures(compile(design.scene(), SymbolLibrary({mArt.path()})).rasters,
                             mOutput.path());
    }

    std::ptrdiff_t files() const {
        return std::distance(std::filesystem::directory_iterator(mOutput.path()), {});
    }

private:
    TemporaryFolder mArt;
    TemporaryFolder mOutput;
};

TEST_F(DesignPictures, RendersOnlyWhatIsNewAndRemovesWhatIsStale) {
    Design design;
    // The two dots differ in place and layer but not in their drawing, so they share a file.
    design.layer(2).symbol("dot", {50, 50}, 20, rgb(0xFF0000));
    design.layer(3).symbol("dot", {500, 50}, 20, rgb(0xFF0000));
    design.layer(2).panel({0, 0, 40, 40}, filled({0x00FF00, 0x0000FF}), 4);

    EXPECT_EQ(build(design), 3U) << "one shared dot, and a panel for each variant";
    EXPECT_EQ(build(design), 0U);

    writeSymbol(3);
    // The new dot replaces the old one and the untouched panels are kept, which leaves 3 files as
    // before.
    EXPECT_EQ(build(design), 1U);
    EXPECT_EQ(files(), 3);
}

TEST_F(DesignPictures, NamesMalformedArtworkAndLeavesNoFileOfIt) {
    Design design;
    // The group is not closed, so this is not well-formed XML.
    design.layer(2).picture(Drawing("broken", 10, 10).svg("<g>"));
    EXPECT_THAT([&] { build(design); },
                testing::ThrowsMessage<DesignError>(testing::HasSubstr("picture \"broken\"")));
    EXPECT_EQ(files(), 0);
}

} // namespace
} // namespace design
