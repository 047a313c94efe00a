/*
 * Turns text into placed glyphs and glyph ids into images, using the rasterizer and shaper objects
 * held in a tFontContext. A font and a pixel size are set first; shapeText then replaces
 * context.glyphs with the glyphs of one text, and placementOf and renderGlyph give the position
 * and image of a single glyph. Simple text is mapped and kerned directly, while text that needs
 * shaping goes through the bidirectional steps or comes from the cache of shaped texts. Glyph id 0
 * stands throughout for a missing glyph, which is shown as the substitute character.
 */
#include "display/target/font/font_context.h"

#include "display/target/font/linked_fonts.h"
#include "display/target/font/shaper_callbacks.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::size_t kInitialGlyphRoom = 32;

bool stepSucceeded(const char* step, FontError error) {
    if (error != FontError::None) {
        font::printFailure("%s %d", step, static_cast<int>(error));
    }
    return error == FontError::None;
}

void mapPlainText(tFontContext& context) {
    for (tShaperGlyph& glyph : context.glyphs) {
        // A character that the font lacks leaves id 0, which makeRoomForSubstitutes deals with
        // later. The ids must be in place before the run is kerned.
        glyph.glyphId = fontkit_glyph_of_char(*context.rasterizer, glyph.character);
    }
    shaperkit_kernRun(*context.shaper, *context.shaperFont, context.glyphs);
}

// The order matters: levels are found and characters mirrored while the text is in logical order,
// and the finished glyphs are put into visual order last. A failure may leave the glyphs half
// processed; shapeText then clears them.
bool shapeComplexText(tFontContext& context) {
    Shaper& shaper = *context.shaper;
    ShaperGlyphs& glyphs = context.glyphs;
    BidiParagraph paragraph;
    if (!stepSucceeded("shaperkit_bidiSetLevels",
                       shaperkit_bidiSetLevels(shaper, glyphs, context.direction, paragraph))) {
        return false;
    }
    shaperkit_markBoundaries(glyphs);
    if (paragraph.hasRightToLeft) {
        shaperkit_bidiMirrorChars(glyphs);
    }
    if (shaperkit_shapeRun(shaper, *context.shaperFont, glyphs) != FontError::None) {
        return false;
    }
    return !paragraph.hasRightToLeft ||
           stepSucceeded("shaperkit_bidiReorder",
                         shaperkit_bidiReorder(shaper, glyphs, paragraph.level));
}

// The engine erases only a text's own box, so a mark outside it would be left behind.
void keepMarksInCell(tFontContext& context) {
    for (tShaperGlyph& glyph : context.glyphs) {
        if (glyph.offset.y == 0) {
            continue;
        }
        if (const auto map = fontkit_get_glyphmap(*context.rasterizer, glyph.glyphId)) {
            // With 20 rows above the baseline, 5 below, and an image of 10 rows whose top is 8,
            // the offset may run from 10 - 8 - 5 = -3 to 20 - 8 = 12.
            const FontFixed highest = toFontFixed(context.cell.above - map->top);
            const FontFixed lowest = toFontFixed(map->rows - map->top - context.cell.below);
            // For an image taller than the cell the lowest offset exceeds the highest. Applying
            // the upper limit last then keeps the top edge inside.
            glyph.offset.y = std::min(std::max(glyph.offset.y, lowest), highest);
        }
    }
}

bool recallOrShapeComplexText(tFontContext& context, std::wstring_view text) {
    const FontScaleMatrix scale = fontkit_get_scale_matrix(*context.rasterizer);
    // The cell is part of the key because the remembered offsets have already been limited to it.
    const ShapedTextCache::Setting setting = {scale.xx, scale.yy, context.cell, context.direction};
    if (const ShaperGlyphs* shaped = context.shapedTexts.find(text, setting)) {
        context.glyphs = *shaped;
        return true;
    }
    if (!shapeComplexText(context)) {
        return false;
    }
    // An empty cell sets no limits, so the marks stay where the shaper put them.
    if (context.cell != CellRows{}) {
        keepMarksInCell(context);
    }
    context.shapedTexts.remember(text, setting, context.glyphs);
    return true;
}

u16 substituteGlyph(const tFontContext& context) {
    return shaperkit_font_mapChar(*context.shaperFont, kSubstituteCharacter);
}

void makeRoomForSubstitutes(tFontContext& context) {
    for (tShaperGlyph& glyph : context.glyphs) {
        // renderGlyph will draw the substitute for this glyph, so it needs the substitute's
        // advance, and an offset meant for another glyph must go.
        if (glyph.glyphId == 0) {
            FontVector advance;
            fontkit_get_glyph_advance(*context.rasterizer, substituteGlyph(context), advance);
            glyph.advance = advance.x;
            glyph.offset = {};
        }
    }
}

} // namespace

// Remembered texts are dropped along with the objects that shaped them. Releasing twice does no
// harm, and FontCreateShaperObjects relies on that by releasing first.
void FontReleaseShaperObjects(tFontContext& context) {
    context.shaperFont.reset();
    context.shaper.reset();
    context.layoutCache.reset();
    context.glyphs.clear();
    context.shapedTexts.clear();
}

int FontCreateShaperObjects(tFontContext& context) {
    FontReleaseShaperObjects(context);
    context.shaper = shaperkit_create();
    if (context.shaper == nullptr) {
        return -1;
    }
    context.layoutCache = shaperkit_createCache();
    context.shaperFont = shaperkit_font_create(shaperfont_funcs, &context);
    context.glyphs.reserve(kInitialGlyphRoom);
    return 0;
}

namespace font {

void printFailure(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::putchar('\n');
    // Flushed at once, so that the message is not left in the buffer if the program stops soon
    // after.
    std::fflush(stdout);
}

void printKitError(const char* call, FontError error) {
    printFailure("%s - %ld", call, static_cast<long>(error));
}

// Returns null on success, otherwise the name of the call that failed.
const char* selectFont(tFontContext& context, const LinkedFontName& name) {
    FontKitState& kit = *context.rasterizer;
    if (fontkit_set_font(kit, name.data()) != FontError::None) {
        return kSetFontCall;
    }
    const auto isTaken = [&kit](CharacterMapId map) {
        return fontkit_set_cmap(kit, map) == FontError::None;
    };
    // The maps are tried in order of preference, and the search stops at the first one accepted,
    // which thus stays selected.
    if (!std::ranges::any_of(std::array{kFullUnicodeMap, kBasicUnicodeMap, kRomanMap}, isTaken)) {
        return "fontkit_set_cmap";
    }
    return fontkit_set_flags(kit, kFontKitGlyphIds) != FontError::None ? "fontkit_set_flags"
                                                                       : nullptr;
}

bool setPixelSize(tFontContext& context, int xSize, int ySize, CellRows cell) {
    if (context.rasterizer == nullptr) {
        return false;
    }
    FontKitState& kit = *context.rasterizer;
    if (fontkit_set_scale(kit, {.xx = toFontFixed(xSize), .yy = toFontFixed(ySize)}) !=
        FontError::None) {
        printKitError("fontkit_set_scale", fontkit_get_error(kit));
        return false;
    }
    // Stored after the scale has been accepted, so a refused size leaves the previous cell in
    // place.
    context.cell = cell;
    fontkit_set_ceiling(kit, cell.above);
    // A failure here is reported but does not fail the call, as the size itself is already set.
    if (fontkit_set_flags(kit, kFontKitForceAutohint) != FontError::None) {
        printKitError("fontkit_set_flags - FLAGS_FORCE_AUTOHINT", fontkit_get_error(kit));
    }
    return true;
}

bool shapeText(tFontContext& context, std::wstring_view text) {
    context.glyphs.clear();
    if (context.rasterizer == nullptr || context.shaper == nullptr) {
        return false;
    }
    u32 properties = 0;
    for (u32 index = 0; index < text.size(); ++index) {
        const auto character = static_cast<u32>(text[index]);
        // The source index ties a glyph to its character even after reordering has moved it.
        context.glyphs.push_back({.character = character, .sourceIndex = index});
        properties |= shaperkit_charProperties(character);
    }
    // One character that needs shaping sends the whole text the longer way, as its neighbours can
    // affect its form and order.
    if ((properties & kCharNeedsShaping) == 0) {
        mapPlainText(context);
    } else if (!recallOrShapeComplexText(context, text)) {
        context.glyphs.clear();
        return false;
    }
    // Done for recalled texts too, because they are remembered before substitutes are given room.
    makeRoomForSubstitutes(context);
    return true;
}

// Each advance is rounded on its own: a pair of letters then has the same gap wherever it stands.
GlyphPlacement placementOf(const tShaperGlyph& glyph) {
    // An advance of 491520, or 7.5 pixels, rounds to 8. The vertical offset changes sign because
    // font offsets point upwards: 3 pixels up becomes dy = -3.
    return {.advance = static_cast<i16>(roundFontFixed(glyph.advance)),
            .dx = static_cast<i16>(roundFontFixed(glyph.offset.x)),
            .dy = static_cast<i16>(-roundFontFixed(glyph.offset.y))};
}

std::optional<FontKitGlyphMap> renderGlyph(tFontContext& context, u16 glyphId) {
    if (context.rasterizer == nullptr || context.shaperFont == nullptr) {
        return std::nullopt;
    }
    FontKitState& kit = *context.rasterizer;
    // Id 0 goes straight to the substitute. Another id whose image cannot be made is reported
    // first and then also drawn as the substitute, though its advance remains that of the original
    // glyph. The result is empty when the substitute fails as well.
    if (glyphId != 0) {
        if (auto map = fontkit_get_glyphmap(kit, glyphId)) {
            return map;
        }
        printKitError("fontkit_get_glyphmap", fontkit_get_error(kit));
        printFailure("complain but not 0xFFFE");
    }
    auto map = fontkit_get_glyphmap(kit, substituteGlyph(context));
    if (!map) {
        printKitError("fontkit_get_glyphmap - Couldn't get Question mark", fontkit_get_error(kit));
    }
    return map;
}

} // namespace font
