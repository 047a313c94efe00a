// Linked fonts (.ltt): loaded beside the build's components, selected, and asked for glyphs of each
// script and for the tables that the shaper reads.

#include "display/target/font/fontkit/fontkit.h"
#include "display/target/font/linked_fonts.h"
#include "fuzz/support/fuzz_board.h"

#include <array>

namespace {

constexpr std::size_t kHeapSize = 0x100000;
constexpr int kPixelsPerEm = 24;

// Latin, Arabic, Chinese, the substitute's, and one beyond the first plane.
constexpr std::array<u32, 6> kCharacters{'A', 'g', 0x0628, 0x4E2D, kSubstituteCharacter, 0x1F600};
constexpr std::array<u32, 4> kShaperTables{0x636D6170 /*cmap*/, 0x47535542 /*GSUB*/,
                                           0x47504F53 /*GPOS*/, 0x47444546 /*GDEF*/};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    const std::string path = fuzzing::writeInput("fonts/fuzz.ltt", {data, size});
    const FontKitPtr kit = fontkit_init(kHeapSize);
    std::array<char, 64> name{};
    if (fontkit_load_font(*kit, path, {}, 0, name) != FontError::None ||
        fontkit_set_font(*kit, name.data()) != FontError::None) {
        return 0;
    }
    fontkit_set_cmap(*kit, kFullUnicodeMap);
    fontkit_set_cmap(*kit, kBasicUnicodeMap);
    fontkit_set_scale(*kit, {.xx = toFontFixed(kPixelsPerEm), .yy = toFontFixed(kPixelsPerEm)});
    for (const u32 character : kCharacters) {
        const u16 glyph = fontkit_glyph_of_char(*kit, character);
        fontkit_get_glyphmap(*kit, glyph);
        fontkit_get_font_metrics(*kit);
    }
    fontkit_set_flags(*kit, kFontKitGlyphIds);
    for (const u32 character : kCharacters) {
        FontVector advance{};
        fontkit_get_glyph_advance(*kit, character, advance);
        fontkit_get_glyphmap(*kit, character);
    }
    for (const u32 tag : kShaperTables) {
        const FontBytes table = fontkit_load_table(*kit, tag);
        if (!table.empty()) {
            fontkit_release_table(*kit, table);
        }
    }
    return 0;
}
