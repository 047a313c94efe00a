// Runs the Unicode Consortium's own cases through the shaper kit's levels and reordering.
#include "display/target/font/shaperkit/shaperkit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Checks the shaper kit's bidirectional levels and visual order against a file of
// semicolon-separated cases, one to a line. Each line becomes a Case holding the code points, the
// paragraph direction to ask for and the expected results. The levels are computed first, because
// reordering needs the paragraph level that they yield, and both calls work on a private copy of
// the text. Failing lines are collected instead of asserted one by one, so a single run names them
// all.
struct Case {
    ShaperGlyphs text;
    ParagraphDirection direction = ParagraphDirection::Automatic;
    int paragraphLevel = 0;
    std::vector<std::string> levels; // "x" for a character that the algorithm drops
    std::vector<u32> order;
};

Case parse(const std::string& line) {
    std::istringstream fields(line);
    const auto next = [&fields] {
        std::string field;
        std::getline(fields, field, ';');
        return std::istringstream(field);
    };
    Case parsed;
    auto characters = next();
    // The index records the logical position, which a glyph keeps when it is reordered and by
    // which its expected level is found later.
    for (u32 character = 0, index = 0; characters >> std::hex >> character; ++index) {
        parsed.text.push_back({.character = character, .sourceIndex = index});
    }
    // The field's 0, 1 or 2 picks the entry; at() throws on any other number, so a malformed line
    // cannot pass unnoticed.
    parsed.direction = std::array{ParagraphDirection::LeftToRight, ParagraphDirection::RightToLeft,
                                  ParagraphDirection::Automatic}
                           .at(std::stoi(next().str()));
    next() >> parsed.paragraphLevel;
    auto levels = next();
    parsed.levels.assign(std::istream_iterator<std::string>(levels), {});
    auto order = next();
    parsed.order.assign(std::istream_iterator<u32>(order), {});
    return parsed;
}

bool passes(Shaper& shaper, Case test) {
    BidiParagraph paragraph;
    if (shaperkit_bidiSetLevels(shaper, test.text, test.direction, paragraph) != FontError::None ||
        shaperkit_bidiReorder(shaper, test.text, paragraph.level) != FontError::None) {
        return false;
    }
    bool levelsAgree = paragraph.level == test.paragraphLevel;
    std::vector<u32> order;
    for (const tShaperGlyph& glyph : test.text) {
        // A dropped character is left out of the order as well, whatever level the kit gave it.
        if (const std::string& level = test.levels.at(glyph.sourceIndex); level != "x") {
            levelsAgree = levelsAgree && std::stoi(level) == glyph.level;
            order.push_back(glyph.sourceIndex);
        }
    }
    return levelsAgree && order == test.order;
}

TEST(BidiConformance, CharacterTestCases) {
    std::ifstream file(HMI_BIDI_CHARACTER_TEST);
    const ShaperPtr shaper = shaperkit_create();
    int passed = 0;
    std::vector<std::string> failed;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (passes(*shaper, parse(line))) {
            ++passed;
        } else {
            failed.push_back(line);
        }
    }
    std::printf("%d cases passed, %zu failed\n", passed, failed.size());
    // With a missing or empty file no case would run and the list of failures would be empty too,
    // so a minimum is asked for.
    EXPECT_GT(passed, 90000);
    EXPECT_EQ(failed, std::vector<std::string>());
}

} // namespace
