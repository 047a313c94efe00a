// Character properties and the bidirectional algorithm.
#include "display/target/font/shaperkit/shaper.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr u32 kSoftHyphen = 0xAD;
constexpr u32 kFirstCombiningMark = 0x300;
constexpr u32 kZeroWidthNonJoiner = 0x200C;
constexpr u32 kZeroWidthJoiner = 0x200D;

hb_unicode_general_category_t categoryOf(u32 character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

bool isMark(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

FriBidiParType paragraphType(ParagraphDirection direction) {
    switch (direction) {
    case ParagraphDirection::LeftToRight: return FRIBIDI_PAR_LTR;
    case ParagraphDirection::RightToLeft: return FRIBIDI_PAR_RTL;
    case ParagraphDirection::Automatic: break;
    }
    // With this type FriBidi takes the direction from the first strong character of the text.
    return FRIBIDI_PAR_ON;
}

// Fills the shaper's characters and types, and makes room for as many levels.
FriBidiStrIndex classify(Shaper& shaper, std::span<const tShaperGlyph> glyphs) {
    const auto count = static_cast<FriBidiStrIndex>(glyphs.size());
    shaper.takeCharacters(glyphs);
    shaper.types.resize(glyphs.size());
    shaper.levels.resize(glyphs.size());
    fribidi_get_bidi_types(shaper.characters.data(), count, shaper.types.data());
    return count;
}

} // namespace

u32 mirrorImageOf(u32 character) {
    FriBidiChar mirrored = character;
    fribidi_get_mirror_char(character, &mirrored);
    return mirrored;
}

u32 shaperkit_charProperties(u32 character) {
    // Below the combining marks just the soft hyphen, a format character, needs the shaper, so
    // Latin text is done here without any Unicode lookup.
    if (character < kFirstCombiningMark && character != kSoftHyphen) {
        return 0;
    }
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    if (FRIBIDI_IS_RTL(type)) {
        return kCharRightToLeft | kCharNeedsShaping;
    }
    const auto category = categoryOf(character);
    // Catches what the right-to-left test lets through: Arabic digits such as U+0661, combining
    // marks such as U+0301, and format characters such as the joiners.
    const bool needsShaping = type == FRIBIDI_TYPE_AN || isMark(category) ||
                              category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
    return needsShaping ? kCharNeedsShaping : 0;
}

FontError shaperkit_bidiSetLevels(Shaper& shaper, std::span<tShaperGlyph> glyphs,
                                  ParagraphDirection direction, BidiParagraph& paragraph) {
    const FriBidiStrIndex count = classify(shaper, glyphs);
    // The algorithm needs the bracket types to give both brackets of a pair the same direction.
    shaper.brackets.resize(glyphs.size());
    fribidi_get_bracket_types(shaper.characters.data(), count, shaper.types.data(),
                              shaper.brackets.data());
    FriBidiParType type = paragraphType(direction);
    // Returns the highest level plus one, or 0 on failure, and replaces an automatic type by the
    // direction it found.
    const FriBidiLevel levelCount = fribidi_get_par_embedding_levels_ex(
        shaper.types.data(), shaper.brackets.data(), count, &type, shaper.levels.data());
    if (levelCount == 0) {
        return FontError::OutOfMemory;
    }
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        glyphs[index].level = shaper.levels[index];
    }
    // A count of 1 means that every glyph is at level 0. A Hebrew word in a Latin paragraph is at
    // level 1, which makes the count 2.
    paragraph = {.level = static_cast<i8>(FRIBIDI_IS_RTL(type) ? 1 : 0),
                 .hasRightToLeft = levelCount > 1};
    return FontError::None;
}

void shaperkit_markBoundaries(std::span<tShaperGlyph> glyphs) {
    for (tShaperGlyph& glyph : glyphs) {
        const u32 character = glyph.character;
        // Marks and joiners belong to the character before them: a letter followed by U+0301 gives
        // true, then false.
        glyph.startsCluster = character != kZeroWidthJoiner && character != kZeroWidthNonJoiner &&
                              !isMark(categoryOf(character));
    }
}

void shaperkit_bidiMirrorChars(std::span<tShaperGlyph> glyphs) {
    for (tShaperGlyph& glyph : glyphs) {
        // Odd levels run from right to left. An opening parenthesis there becomes a closing one,
        // so that it still faces its text once the order is reversed.
        if (isRightToLeft(glyph.level)) {
            glyph.character = mirrorImageOf(glyph.character);
        }
    }
}

FontError shaperkit_bidiReorder(Shaper& shaper, std::span<tShaperGlyph> glyphs, i8 paragraphLevel) {
    const FriBidiStrIndex count = classify(shaper, glyphs);
    // Replaces whatever levels the last call left in the shaper. FriBidi may change this copy for
    // white space at the line's end, while the glyphs keep their own levels.
    std::ranges::transform(glyphs, shaper.levels.begin(), &tShaperGlyph::level);
    shaper.order.resize(glyphs.size());
    // FriBidi permutes the map it is given, so the map must start as 0, 1, 2 and so on. Three
    // glyphs at level 1 in a left-to-right paragraph turn it into 2, 1, 0.
    std::iota(shaper.order.begin(), shaper.order.end(), 0);
    const FriBidiParType type = isRightToLeft(paragraphLevel) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_reorder_line(0, shaper.types.data(), count, 0, type, shaper.levels.data(), nullptr,
                             shaper.order.data()) == 0) {
        return FontError::OutOfMemory;
    }
    // Reordering reads from this copy, because writing in place would overwrite glyphs that are
    // still to be moved.
    shaper.output.assign(glyphs.begin(), glyphs.end());
    std::ranges::transform(shaper.order, glyphs.begin(),
                           [&shaper](FriBidiStrIndex index) { return shaper.output[index]; });
    return FontError::None;
}
