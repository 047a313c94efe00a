/*
 * Answers the shaper kit's questions about a font from the rasterizer in the tFontContext that it
 * passes back as client. The kit reaches these functions through the table at the end.
 * FontGetLayoutFont hands over a second set of callbacks, through which a new layout font loads
 * its tables from the component that the rasterizer has selected at that moment.
 */
#include "display/target/font/shaper_callbacks.h"

#include "display/target/font/font_context.h"

#include <algorithm>

namespace {

constexpr int kFewestUnitsPerEm = 16;
constexpr int kMostUnitsPerEm = 16386;

FontKitState* rasterizerOf(void* client) {
    return client != nullptr ? static_cast<tFontContext*>(client)->rasterizer.get() : nullptr;
}

FontScaleMatrix scaleOf(void* client) {
    const FontKitState* kit = rasterizerOf(client);
    return kit != nullptr ? fontkit_get_scale_matrix(*kit) : FontScaleMatrix{};
}

FontVector FontScaleDesignUnits(void* client, int x, int y) {
    FontKitState* kit = rasterizerOf(client);
    const auto metrics = kit != nullptr ? fontkit_get_font_metrics(*kit) : std::nullopt;
    if (!metrics) {
        return {};
    }
    // The lower bound turns an em of 0 into 16, so the divisions below have no zero divisor.
    const FontFixed em =
        toFontFixed(std::clamp<int>(metrics->unitsPerEm, kFewestUnitsPerEm, kMostUnitsPerEm));
    // At 2048 units per em, x = 1024 is half an em; with a scale.xx of 20 and no xy part the
    // result is 10.
    const FontFixed xEms = fontkit_fixed_div(toFontFixed(x), em);
    const FontFixed yEms = fontkit_fixed_div(toFontFixed(y), em);
    const FontScaleMatrix scale = fontkit_get_scale_matrix(*kit);
    return {.x = fontkit_fixed_mul(scale.xx, xEms) + fontkit_fixed_mul(scale.xy, yEms),
            .y = fontkit_fixed_mul(scale.yx, xEms) + fontkit_fixed_mul(scale.yy, yEms)};
}

bool FontGetAdvance(void* client, u16 glyph, FontVector& advance) {
    advance = {};
    FontKitState* kit = rasterizerOf(client);
    return kit != nullptr && fontkit_get_glyph_advance(*kit, glyph, advance) == FontError::None;
}

FontFixed FontGetXScale(void* client) { return scaleOf(client).xx; }

FontFixed FontGetYScale(void* client) { return scaleOf(client).yy; }

FontError FontMapChar(void* client, i32 character, u16& glyph) {
    glyph = 0;
    FontKitState* kit = rasterizerOf(client);
    if (kit == nullptr) {
        return FontError::NullArgument;
    }
    // shaperkit_font_mapChar casts from unsigned, so values from 0x80000000 up arrive here as
    // negative numbers and end as glyph 0.
    if (character < 0) {
        return FontError::BadCharacter;
    }
    glyph = fontkit_glyph_of_char(*kit, character);
    return FontError::None;
}

// The layout cache compares this result to tell fonts apart, so two contexts do not share an entry
// even if they use one cache.
void* FontCallbackIdentityA(void* client) { return client; }

// The result becomes the client of FontLoadTable and FontReleaseTable, so it has to be the
// tFontContext itself.
void* FontCallbackIdentityB(void* client) { return client; }

bool FontCallbackTrue(void* /*client*/) { return true; }

FontFixed FontCallbackZero(void* /*client*/) { return 0; }

FontBytes FontLoadTable(void* client, u32 tag) {
    FontKitState* kit = rasterizerOf(client);
    return kit != nullptr ? fontkit_load_table(*kit, tag) : FontBytes{};
}

FontError FontReleaseTable(void* client, FontBytes table) {
    FontKitState* kit = rasterizerOf(client);
    if (kit == nullptr) {
        return FontError::NullArgument;
    }
    return table.empty() ? FontError::None : fontkit_release_table(*kit, table);
}

LayoutFont* FontGetLayoutFont(void* client, u16 glyph) {
    FontKitState* kit = rasterizerOf(client);
    if (kit == nullptr) {
        return nullptr;
    }
    // Moves the rasterizer to the component that holds the glyph. The metrics read next, and the
    // tables that a new layout font loads, are then that component's, so this must stay the first
    // step.
    fontkit_linked_char_lookup(*kit, glyph);
    const auto component =
        fontkit_get_error(*kit) == FontError::None ? fontkit_get_font_metrics(*kit) : std::nullopt;
    if (!component) {
        return nullptr;
    }
    const LayoutCallbacks callbacks = {.client = client,
                                       .fontIdentity = FontCallbackIdentityA,
                                       .tableOwner = FontCallbackIdentityB,
                                       .usesLayoutTables = FontCallbackTrue,
                                       .loadTable = FontLoadTable,
                                       .releaseTable = FontReleaseTable};
    return shaperkit_findOrCreateLayoutFont(*static_cast<tFontContext*>(client)->layoutCache,
                                            callbacks, component->glyphBase, component->glyphCount);
}

} // namespace

const ShaperFontFuncs shaperfont_funcs = {.scaleDesignUnits = FontScaleDesignUnits,
                                          .getAdvance = FontGetAdvance,
                                          .getXScale = FontGetXScale,
                                          .getYScale = FontGetYScale,
                                          .mapChar = FontMapChar,
                                          .getLayoutFont = FontGetLayoutFont,
                                          .getLetterSpacing = FontCallbackZero};
