// OpenType shaping over a linked font. HarfBuzz shapes one font, script and direction at a time, so
// a text is cut into items that agree in all three. Each item is shaped with its own component,
// with the whole text as context, and the component's glyph base turns the results into linked ids.
#include "display/target/font/shaperkit/shaper.h"

namespace {

// Ideographs and all that follows them are set without kerning.
constexpr u32 kFirstUnkernedCharacter = 0x2E80;

// The half-open range start .. end - 1 of the text that HarfBuzz shapes in one call.
struct Item {
    std::size_t start;
    std::size_t end;
    LayoutFont* component;
    hb_script_t script;
    i8 level;
};

// HB_SCRIPT_COMMON for digits, punctuation and whatever else goes with any script.
hb_script_t scriptOf(u32 character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ? HB_SCRIPT_COMMON : script;
}

LayoutFont* componentOf(const ShaperFont& font, u32 character) {
    return font.funcs.getLayoutFont(font.client, shaperkit_font_mapChar(font, character));
}

// Extends the item greedily from its first character. A neutral script joins any item and takes on
// the first real script that follows, so "(a1" is one Latin item, and a Cyrillic letter after it
// opens the next if the level stays the same.
Item itemAt(const ShaperFont& font, std::span<const tShaperGlyph> text, std::size_t start) {
    Item item = {.start = start,
                 .end = start + 1,
                 .component = componentOf(font, text[start].character),
                 .script = scriptOf(text[start].character),
                 .level = text[start].level};
    for (; item.end < text.size() && text[item.end].level == item.level; ++item.end) {
        const tShaperGlyph& next = text[item.end];
        // Marks and joiners stay with their letter whatever their own script or component, since a
        // cluster split between two fonts could not be composed. Only a change of level parts
        // them.
        if (!next.startsCluster) {
            continue;
        }
        const hb_script_t script = scriptOf(next.character);
        const bool scriptsAgree =
            script == item.script || script == HB_SCRIPT_COMMON || item.script == HB_SCRIPT_COMMON;
        if (!scriptsAgree || componentOf(font, next.character) != item.component) {
            break;
        }
        if (script != HB_SCRIPT_COMMON) {
            item.script = script;
        }
    }
    return item;
}

// Leaves the item's glyphs in the shaper's buffer, in reading order.
bool shapeItem(Shaper& shaper, std::span<const u32> text, const Item& item,
               std::span<const hb_feature_t> features = {}) {
    hb_buffer_t* buffer = shaper.buffer.get();
    hb_buffer_clear_contents(buffer);
    // Has to follow the clearing, as do script and direction, which the clearing resets.
    hb_buffer_set_invisible_glyph(buffer, kRemovedGlyph);
    hb_buffer_set_script(buffer, item.script);
    hb_buffer_set_direction(buffer,
                            isRightToLeft(item.level) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Passing the whole text with an offset lets letters join across the item's edges. It also
    // makes the cluster numbers indexes into the whole text: an item 3 .. 5 gets clusters 3 and 4,
    // which appendShapedItem relies on.
    hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()),
                        static_cast<unsigned>(item.start), static_cast<int>(item.end - item.start));
    hb_shape(item.component->font.get(), buffer, features.data(),
             static_cast<unsigned>(features.size()));
    // HarfBuzz returns right-to-left glyphs from left to right, for example clusters 2, 1, 0.
    // Reversing gives 0, 1, 2, the reading order that shaperkit_bidiReorder starts from.
    if (isRightToLeft(item.level)) {
        hb_buffer_reverse(buffer);
    }
    // The calls that fill and shape the buffer return no error, so a failed allocation shows only
    // here.
    return hb_buffer_allocation_successful(buffer) != 0;
}

// How much the layout tables changed the advance of a glyph in the buffer, in design units.
int advanceChange(const Shaper& shaper, const LayoutFont& component, unsigned index) {
    hb_buffer_t* buffer = shaper.buffer.get();
    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer, nullptr)[index].codepoint;
    // A glyph of 600 units that kerning narrows to 560 gives -40.
    return hb_buffer_get_glyph_positions(buffer, nullptr)[index].x_advance -
           hb_font_get_glyph_h_advance(component.font.get(), glyph);
}

// The advance itself is the client's, which knows of synthetic bold.
FontFixed advanceOf(const ShaperFont& font, u16 glyph, int changeInDesignUnits) {
    FontVector advance;
    // This call has to come first: it makes the glyph's component the current one, whose design
    // units scaleDesignUnits then converts.
    font.funcs.getAdvance(font.client, glyph, advance);
    if (changeInDesignUnits != 0) {
        advance.x += font.funcs.scaleDesignUnits(font.client, changeInDesignUnits, 0).x;
    }
    return advance.x + font.funcs.getLetterSpacing(font.client);
}

void appendShapedItem(Shaper& shaper, const ShaperFont& font, std::span<const tShaperGlyph> text,
                      const LayoutFont& component) {
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(shaper.buffer.get(), &count);
    const hb_glyph_position_t* positions =
        hb_buffer_get_glyph_positions(shaper.buffer.get(), nullptr);
    for (unsigned index = 0; index < count; ++index) {
        const hb_codepoint_t local = infos[index].codepoint;
        if (local == kRemovedGlyph) {
            continue;
        }
        // Level, source index and the rest come from the first character of the cluster. If the
        // characters 4 and 5 form a ligature, its glyph copies character 4; if one character
        // becomes several glyphs, each of them copies it.
        tShaperGlyph glyph = text[infos[index].cluster];
        // A missing glyph stays 0 instead of becoming the component's first linked id. With a base
        // of 1000, local glyph 37 becomes 1037 and local glyph 0 stays 0.
        glyph.glyphId = local != 0 ? static_cast<u16>(component.glyphBase + local) : 0;
        glyph.advance = advanceOf(font, glyph.glyphId, advanceChange(shaper, component, index));
        // Relies on advanceOf having just asked about this glyph, so that the units are those of
        // its component.
        glyph.offset = font.funcs.scaleDesignUnits(font.client, positions[index].x_offset,
                                                   positions[index].y_offset);
        shaper.output.push_back(glyph);
    }
}

constexpr hb_feature_t switchedOff(hb_tag_t tag) {
    return {.tag = tag, .value = 0, .start = HB_FEATURE_GLOBAL_START, .end = HB_FEATURE_GLOBAL_END};
}

// Shapes the two characters on their own, with all that would replace their glyphs switched off.
int measureKerning(Shaper& shaper, const ShaperFont& font, const tShaperGlyph& left,
                   const tShaperGlyph& right) {
    static constexpr std::array kNoSubstitutions = {
        switchedOff(fontTag("liga")), switchedOff(fontTag("clig")), switchedOff(fontTag("calt")),
        switchedOff(fontTag("ccmp")), switchedOff(fontTag("locl"))};
    const std::array pair = {left, right};
    const Item item = itemAt(font, pair, 0);
    // The pair has no kerning unless both characters fall into one item and come out as two
    // glyphs, which also keeps the indexes 0 and 1 below valid.
    if (item.component == nullptr || item.end != pair.size() ||
        !shapeItem(shaper, std::array{left.character, right.character}, item, kNoSubstitutions) ||
        hb_buffer_get_length(shaper.buffer.get()) != pair.size()) {
        return 0;
    }
    // A font may adjust either glyph of a pair. The sum goes entirely into the left glyph's
    // advance.
    return advanceChange(shaper, *item.component, 0) + advanceChange(shaper, *item.component, 1);
}

int kerningOf(Shaper& shaper, ShaperFont& font, const tShaperGlyph& left,
              const tShaperGlyph& right) {
    if (left.glyphId == 0 || right.glyphId == 0 || left.character >= kFirstUnkernedCharacter ||
        right.character >= kFirstUnkernedCharacter) {
        return 0;
    }
    constexpr u32 kGoldenRatio = 0x9E3779B1;
    const u32 glyphs = u32{left.glyphId} << 16 | right.glyphId;
    // Each pair of glyphs has one possible slot, picked by the top bits of the wrapped product.
    // Glyphs 5 and 9 give the key 0x00050009. A different pair found in the slot is overwritten,
    // so a collision costs a new measurement but never yields a wrong value.
    auto& pair = font.kerningPairs[glyphs * kGoldenRatio >> (32 - ShaperFont::kKerningHashBits)];
    if (pair.glyphs != glyphs) {
        pair = {.glyphs = glyphs, .kerning = measureKerning(shaper, font, left, right)};
    }
    return pair.kerning;
}

} // namespace

FontError shaperkit_shapeRun(Shaper& shaper, ShaperFont& font, ShaperGlyphs& glyphs) {
    // HarfBuzz mirrors right-to-left items itself, so it gets their characters as they were
    // written.
    shaper.takeCharacters(glyphs);
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        if (isRightToLeft(glyphs[index].level)) {
            // Undoes shaperkit_bidiMirrorChars: a "(" that it turned into ")" becomes "(" again,
            // or HarfBuzz would turn it a second time.
            shaper.characters[index] = mirrorImageOf(glyphs[index].character);
        }
    }

    shaper.output.clear();
    for (std::size_t start = 0; start < glyphs.size();) {
        // The component is chosen by the mirrored characters in glyphs, the forms that will be
        // drawn, while shaper.characters holds what is shaped.
        const Item item = itemAt(font, glyphs, start);
        if (item.component == nullptr) {
            return FontError::NoCurrentFont;
        }
        hb_font_set_ppem(item.component->font.get(),
                         roundFontFixed(font.funcs.getXScale(font.client)),
                         roundFontFixed(font.funcs.getYScale(font.client)));
        if (!shapeItem(shaper, shaper.characters, item)) {
            return FontError::OutOfMemory;
        }
        appendShapedItem(shaper, font, glyphs, *item.component);
        start = item.end;
    }
    // Until here glyphs is the source text that items and clusters refer to, so the result is
    // collected apart. On an error the caller's glyphs are unchanged.
    glyphs = shaper.output;
    return FontError::None;
}

// Glyph ids and their number stay as they are. Kerning that cannot be measured counts as 0, so the
// run has no failure to report.
void shaperkit_kernRun(Shaper& shaper, ShaperFont& font, std::span<tShaperGlyph> glyphs) {
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const bool isLast = index + 1 == glyphs.size();
        const int kerning = isLast ? 0 : kerningOf(shaper, font, glyphs[index], glyphs[index + 1]);
        glyphs[index].advance = advanceOf(font, glyphs[index].glyphId, kerning);
    }
}
