/*
 * Builds linked font files as text records and checks how they are parsed, refused and used for
 * glyph lookup and rendering. The first tests hand bytes straight to the parser. The others use a
 * fixture that points the board root at a temporary folder, writes the file there and loads it
 * into a font kit. Loading yields a name, which must then be selected and given a character map,
 * flags and a scale before glyphs can be asked for.
 */
#include "display/target/font/fontkit/kit_state.h"
#include "display/target/font/linked_fonts.h"
#include "sim/board/file_root.h"
#include "tests/support/temporary_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr std::size_t kHeapSize = 0x100000;

// The zero padding gives each record its fixed length, on which the offsets in the tests rely.
// Text longer than the size would be cut.
std::string record(std::string text, std::size_t size = kLttRecordSize) {
    text.resize(size, '\0');
    return text;
}

// Only a view: the string must outlive whatever reads the bytes.
FontBytes bytesOf(const std::string& data) {
    return {reinterpret_cast<const u8*>(data.data()), data.size()};
}

std::string header(int components, const std::string& keys = "") {
    return record("LTT\n6\n1\nName\nTest\n" + std::to_string(components) + "\n0\n" + keys);
}

std::string component(const std::string& keys, const std::string& masks = "0xFFFFFFFF\n0xFFFFFFFF",
                      const std::string& counts = "4000\n0") {
    return record("Name\nlatin.ttf\n" + masks + "\n" + counts + "\n" + keys + "\n");
}

struct Description : tLttHeader {
    Description() : tLttHeader(*std::pmr::new_delete_resource()) {}
};

TEST(LttFile, VersionDecidesTheLayout) {
    Description first;
    // Version 1 has one name and no extra glyph count, so ttcindex directly follows the 100 and
    // the count stays 0. The same maxp_offset=7 comes out as 1024 here but as 7 in the latest
    // version.
    ASSERT_EQ(LTT_read_file(first,
                            bytesOf(record("LTT\n1\nOnly\nFont\n1\n0\nmaxp_offset=7\n") +
                                    record("C\nc.ttf\n0x10\n017\n100\nttcindex=2\n")),
                            false),
              FontError::None);
    EXPECT_THAT(first.names, ElementsAre("Only"));
    EXPECT_EQ(first.fontName, "Font");
    EXPECT_EQ(first.tables.maxp.offset, 1024U);
    // Masks are read with their C prefixes: 0x10 is 16 and octal 017 is 15. The six that the
    // record does not give are 0.
    EXPECT_THAT(first.components[0].coverage, ElementsAre(16, 15, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(first.components[0].extraGlyphCount, 0);
    EXPECT_EQ(first.components[0].ttcIndex, 2);
    // The default when the key is absent: 6 percent in 16.16 fixed point, 6 * 65536.
    EXPECT_EQ(first.components[0].boldPercent, 0x60000);

    // The 600 filler characters push the keys past the end of an ordinary record, so they are
    // found only if the long header is read whole.
    const std::string longHeader = "LTT\n7\n2\nA\nB\nFont\n1\n0\n" + std::string(600, '#') +
                                   "\nmaxp_offset=7\ngrouptypesoffset=1542\ngrouptypescount=1\n";
    Description latest;
    ASSERT_EQ(LTT_read_file(latest,
                            bytesOf(record(longHeader, kLttLongHeaderSize) +
                                    record("C\nc.ttf\n1\n0\n100\n5\nitalicangle=12.345\n"
                                           "boldpercent=12.5\nplane14range2=9\n"
                                           "adjustmentsoffset=1536\nadjustmentscount=1\n") +
                                    "\1\2\3\4\5\6\7\10\11\12"),
                            true),
              FontError::None);
    EXPECT_THAT(latest.names, ElementsAre("A", "B"));
    EXPECT_EQ(latest.tables.maxp.offset, 7U);
    // The ten bytes after the records start at 1536. The adjustment takes the first six, and the
    // group type the four from 1542 on, each as big-endian 16-bit numbers.
    EXPECT_THAT(latest.groupTypes, ElementsAre(ElementsAre(0x0708, 0x090A)));
    const tLttComponent& only = latest.components[0];
    EXPECT_EQ(only.extraGlyphCount, 5);
    // Fractions are rounded into 16.16 fixed point: 12.345 * 65536 is 809,041.9, which gives
    // 809042.
    EXPECT_EQ(only.italicAngle, 809042);
    EXPECT_EQ(only.boldPercent, 819200);
    EXPECT_EQ(only.coverage[7], 9U);
    EXPECT_THAT(only.adjustments, ElementsAre(ElementsAre(0x0102, 0x0304, 0x0506)));
}

// A group type takes four bytes, so an offset of -4 would place it just in front of the image.
TEST(LttFile, ImageWithNegativeGroupTypesOffsetIsRefused) {
    Description font;
    const std::string image = header(1, "grouptypesoffset=-4\ngrouptypescount=1\n") + component("");
    EXPECT_EQ(LTT_parse_memory(font, bytesOf(image), true), FontError::BadGroupTypesOffset);
}

// A board root of its own, with the built fonts in /fonts and the Latin one also as latin.ttf.
class LinkedFont : public testing::Test {
protected:
    LinkedFont() {
        fs::create_directories(mRoot / "fonts");
        for (const auto& file : fs::directory_iterator(sim::boardRoot() + "/fonts")) {
            fs::copy(file, mRoot / "fonts");
        }
        fs::copy(mRoot / "fonts/RobotoCondensed-Regular.ttf", mRoot / "fonts/latin.ttf");
        sim::setBoardRoot(mRoot);
    }
    ~LinkedFont() override { sim::setBoardRoot(mBuiltRoot); }

    std::string read(const std::string& path) const {
        std::ifstream file(mRoot.string() + path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Into a fresh kit, which a failed load must leave as it was.
    FontError load(const std::string& content) {
        // A new kit for each load keeps fonts from earlier cases out of the checks for leftovers.
        mKit = fontkit_init(kHeapSize);
        mFolder.write("fonts/test.ltt", content);
        // Measured after the kit is set up, so that a difference can only come from the load
        // itself.
        const std::size_t heapBefore = mKit->heap.used;
        const FontError error = loadAndSelect("/fonts/test.ltt", {});
        if (error != FontError::None) {
            EXPECT_TRUE(mKit->fonts.empty());
            EXPECT_EQ(mKit->heap.used, heapBefore);
        }
        return error;
    }

    FontError loadAndSelect(std::string_view path, FontBytes image) {
        // The load writes the font's name here, and selecting goes by that name, not by the path.
        std::array<char, kLttLongHeaderSize> name{};
        const FontError error = fontkit_load_font(*mKit, path, image, 0, name);
        if (error == FontError::None) {
            fontkit_set_font(*mKit, name.data());
            fontkit_set_cmap(*mKit, kBasicUnicodeMap);
            fontkit_set_flags(*mKit, kFontKitGlyphIds);
            fontkit_set_scale(*mKit, {.xx = toFontFixed(40), .yy = toFontFixed(40)});
        }
        return error;
    }

    FontKitGlyphMap render(char32_t character) {
        // value() throws when there is no glyph map, which fails the test at once.
        return fontkit_get_glyphmap(*mKit, fontkit_glyph_of_char(*mKit, character)).value();
    }

    // Initialised before the constructor's body changes the root, so the destructor can put the
    // old one back. The folder is declared ahead of the path taken from it for the same reason of
    // order.
    const std::string mBuiltRoot = sim::boardRoot();
    const TemporaryFolder mFolder;
    const fs::path mRoot = mFolder.path();
    FontKitPtr mKit = fontkit_init(kHeapSize);
};

TEST_F(LinkedFont, BadFilesAreRefusedWithNothingLeft) {
    // Standing first in the callback and missing-file cases, it makes the failure come after one
    // good component, which then has to be given up again.
    const std::string good = component("targetdirectory=.");
    // Several values sit just past a limit. The version 65542 would be 6 in sixteen bits, the
    // table ends at 1000 + 25 = 1025 in a file of 1024 bytes, and the adjustment at 1026. The
    // embedded offset plus its size would wrap to 16 in 32 bits. The 9000 empty records are really
    // there, so that case gets beyond the length check that stops 60000 and fails for memory
    // instead.
    const struct {
        const char* what;
        std::string content;
        FontError error;
    } cases[] = {
        {"magic", record("LTTX\n6\n"), FontError::NotALinkedFont},
        {"version", record("LTT\n8\n"), FontError::UnknownVersion},
        {"version that wraps", record("LTT\n65542\n"), FontError::UnknownVersion},
        {"no names", record("LTT\n6\n0\n"), FontError::BadNameCount},
        {"ten names", record("LTT\n6\n10\n"), FontError::BadNameCount},
        {"no components", header(0), FontError::NoComponents},
        {"short long header", record("LTT\n7\n1\nA\nA\n1\n0\n"), FontError::ShortData},
        {"component count", header(60000) + good, FontError::ShortData},
        {"too many for the heap", header(9000) + std::string(9000 * kLttRecordSize, '\0'),
         FontError::OutOfMemory},
        {"table", header(1, "cmap_offset=1000\ncmap_size=25\n") + good, FontError::ShortData},
        {"group types", header(1, "grouptypescount=300\n") + good, FontError::ShortData},
        {"adjustments", header(1) + component("adjustmentsoffset=1020\nadjustmentscount=1"),
         FontError::ShortData},
        {"embedded data", header(1) + component("embeddedoffset=0xFFFFFFF0\nembeddedsize=32"),
         FontError::ShortData},
        {"target data", header(1) + component("targetdirectory=.\ntargetoffset=9000000"),
         FontError::ShortData},
        {"address", header(1) + component("targetmemptr=0x1000"), FontError::AddressInFile},
        {"callback", header(2) + good + component("targetcallbackID=x"), FontError::NoCallbackData},
        {"missing file", header(2) + good + component("targetdirectory=/no"),
         FontError::CannotOpenFile},
        {"itself as component", header(1) + component(""), FontError::BadFontData},
    };
    for (const auto& [what, content, error] : cases) {
        EXPECT_EQ(load(content), error) << what;
    }
    EXPECT_EQ(loadAndSelect("/fonts/none.ltt", {}), FontError::CannotOpenFile);
    EXPECT_EQ(loadAndSelect("", {}), FontError::NoFontSource);
    // The lookup returns a glyph number, so the reason for its failure has to be read from the
    // kit.
    fontkit_linked_char_lookup(*mKit, 'A');
    EXPECT_EQ(fontkit_get_error(*mKit), FontError::NoCurrentFont);
}

TEST_F(LinkedFont, TruncatedAndCorruptedCopiesDoNoHarm) {
    const std::string intact = read(kLinkedFontPath);
    ASSERT_EQ(load(intact), FontError::None);
    // Starting at 4 keeps the opening "LTT" line whole, and the odd step makes the cuts fall at
    // shifting places within the records.
    for (std::size_t size = 4; size < intact.size(); size += 61) {
        EXPECT_EQ(load(intact.substr(0, size)), FontError::ShortData) << size;
    }

    std::mt19937 random(1); // NOLINT(cert-msc51-cpp): the same cases in every run
    for (int round = 0; round < 300; ++round) {
        std::string corrupted = intact;
        for (int hits = 0; hits < 3;) {
            // Zero bytes are passed over without counting, so the three hits land on content and
            // not on padding.
            if (char& byte = corrupted[random() % corrupted.size()]; byte != '\0') {
                // Even rounds write characters that the format itself uses, which gives wrong but
                // readable numbers and keys; odd rounds write any byte.
                byte = round % 2 == 0 ? "0189\n-=x"[random() % 8] : static_cast<char>(random());
                ++hits;
            }
        }
        if (load(corrupted) == FontError::None) {
            // A corrupted copy may still load. Nothing is expected of the results, only that
            // looking up and rendering come back, so render() with its value() is not used.
            for (const char32_t character : {U'A', U'ب', U'中', kSubstituteCharacter}) {
                fontkit_get_glyphmap(*mKit, fontkit_glyph_of_char(*mKit, character));
            }
        }
    }
}

TEST_F(LinkedFont, ComponentPathsFollowTheDirectoryKey) {
    // A directory that starts with a slash stands alone. Others are appended to the linked file's
    // own directory without being simplified, and "." stands for that directory itself.
    for (const auto& [directory, path] : {std::pair{".", "/fonts/latin.ttf"},
                                          {"../fonts", "/fonts/../fonts/latin.ttf"},
                                          {"./", "/fonts/./latin.ttf"},
                                          {"/fonts", "/fonts/latin.ttf"}}) {
        ASSERT_EQ(load(header(1) + component(std::string("targetdirectory=") + directory)),
                  FontError::None);
        EXPECT_EQ(mKit->font->components[0].font->source.path, path);
    }
}

TEST_F(LinkedFont, CoverageChoosesTheComponentAndItsBaseIsAdded) {
    ASSERT_EQ(loadAndSelect("/fonts/latin.ttf", {}), FontError::None);
    // Looked up in the plain font first, since load() replaces the kit and the font selected in
    // it.
    const u16 latin = fontkit_glyph_of_char(*mKit, U'A');
    const u16 cyrillic = fontkit_glyph_of_char(*mKit, U'Ж');
    const u16 glyphCount = fontkit_get_font_metrics(*mKit)->glyphCount;

    // The mask 1 leaves the first component only the lowest range, which has A but not Ж. Its
    // counts, 4000 + 500, make the base of the second component 4500.
    ASSERT_EQ(load(header(2) + component("targetdirectory=.", "1\n0", "4000\n500") +
                   component("targetdirectory=.")),
              FontError::None);
    EXPECT_EQ(fontkit_glyph_of_char(*mKit, U'A'), latin);
    EXPECT_EQ(fontkit_glyph_of_char(*mKit, U'Ж'), 4500 + cyrillic);
    // A character found in no component stays 0, with no base added.
    EXPECT_EQ(fontkit_glyph_of_char(*mKit, U'中'), 0);
    // The way back takes the base off again: 4550 - 4500 = 50.
    EXPECT_EQ(fontkit_linked_char_lookup(*mKit, 4550), 50);
    EXPECT_EQ(fontkit_get_font_metrics(*mKit)->glyphBase, 4500);
    // The first lies among the 500 extra numbers of the first component, the second is one past
    // the last glyph of the second component.
    for (const u32 outside : {4400, 4500 + glyphCount}) {
        EXPECT_EQ(fontkit_linked_char_lookup(*mKit, outside), 0);
        EXPECT_EQ(fontkit_get_error(*mKit), FontError::BadGlyphId);
    }
}

TEST_F(LinkedFont, GlyphIdsAreKeptToSixteenBits) {
    ASSERT_EQ(loadAndSelect("/fonts/latin.ttf", {}), FontError::None);
    const u16 latin = fontkit_glyph_of_char(*mKit, U'A');
    const u16 cyrillic = fontkit_glyph_of_char(*mKit, U'Ж');

    // The first component's counts carry the second one's base to 66,000, which wraps to 464.
    ASSERT_EQ(load(header(2) + component("targetdirectory=.", "1\n0", "65000\n1000") +
                   component("targetdirectory=.")),
              FontError::None);
    EXPECT_EQ(fontkit_glyph_of_char(*mKit, U'A'), latin);
    EXPECT_EQ(fontkit_glyph_of_char(*mKit, U'Ж'), 464 + cyrillic);
    EXPECT_EQ(fontkit_get_font_metrics(*mKit)->glyphBase, 464);
}

TEST_F(LinkedFont, ImageMayNameAnAddressAndAskForBoldOrItalic) {
    const std::string latin = read("/fonts/latin.ttf");
    // The component's data stays in this string, so the string must not change or go away while a
    // font uses it.
    const std::string address =
        "targetmemptr=" + std::to_string(reinterpret_cast<std::uintptr_t>(latin.data()));
    const std::string images[] = {header(1) + component(address),
                                  header(1) + component(address + "\nbold=1\nboldpercent=10"),
                                  header(1) + component(address + "\nitalic=1")};
    std::vector<FontKitGlyphMap> maps;
    for (const std::string& image : images) {
        ASSERT_EQ(loadAndSelect("", bytesOf(image)), FontError::None);
        maps.push_back(render(U'I'));
    }
    // Ten percent of the 40-pixel size is 4 pixels.
    EXPECT_EQ(maps[1].advance, maps[0].advance + 4);
    EXPECT_NEAR(maps[1].width, maps[0].width + 4, 1);
    EXPECT_NEAR(maps[2].width, maps[0].width + maps[0].rows * 0.268, 1.5); // tan 15 degrees
    // All three images name the same address, so they must share one component font although each
    // is a linked font of its own.
    EXPECT_EQ(mKit->fonts.front().components[0].font, mKit->fonts.back().components[0].font);
    // The kit is a member and would outlive the local strings that its fonts point into, so it
    // goes first.
    mKit.reset();
}

} // namespace
