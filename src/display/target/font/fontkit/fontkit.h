// The rasterizer kit: loads linked and plain TrueType fonts, maps characters to glyphs and renders
// them, over FreeType. A state is for one thread at a time. Every call leaves its outcome for
// fontkit_get_error.
#pragma once

#include "display/target/font/fixed_point.h"
#include "display/target/font/font_error.h"
#include "display/target/font/fontkit/font_bytes.h"
#include "display/target/font/owned.h"

#include <optional>
#include <string_view>

struct FontKitState;

// Closes all fonts and frees the state.
void fontkit_shutdown(FontKitState* state);
using FontKitPtr = Owned<FontKitState, fontkit_shutdown>;

// Null when a heap of that size does not hold the rasterizer.
FontKitPtr fontkit_init(std::size_t heapSize);

FontError fontkit_get_error(const FontKitState& state);

// Loads a font from a file, or without a path from an image that outlives the state. `name`
// receives the terminated name to select it by.
FontError fontkit_load_font(FontKitState& state, std::string_view path, FontBytes image,
                            u16 ttcIndex, std::span<char> name);

// The file that the last load that failed could not use: the font's own, or one of its components.
std::string_view fontkit_failed_file(const FontKitState& state);
// What a failed load says of that file, for a person: "cannot be opened".
const char* fontkit_file_error_text(FontError error);

// Leaves the font without a character map.
FontError fontkit_set_font(FontKitState& state, std::string_view name);

struct CharacterMapId {
    u16 platform;
    u16 encoding;
    bool operator==(const CharacterMapId&) const = default;
};
inline constexpr CharacterMapId kFullUnicodeMap = {3, 10};
inline constexpr CharacterMapId kBasicUnicodeMap = {3, 1};
inline constexpr CharacterMapId kRomanMap = {1, 0};

// Fails when no component has that map.
FontError fontkit_set_cmap(FontKitState& state, CharacterMapId map);

// Glyphs are asked for by their linked id rather than by character.
inline constexpr u32 kFontKitGlyphIds = 0x4000;
inline constexpr u32 kFontKitForceAutohint = 0x1000000;
// Adds to the flags that are set.
FontError fontkit_set_flags(FontKitState& state, u32 flags);

// Pixels per em.
struct FontScaleMatrix {
    FontFixed xx = 0;
    FontFixed xy = 0;
    FontFixed yx = 0;
    FontFixed yy = 0;
};
// Only upright scales are taken.
FontError fontkit_set_scale(FontKitState& state, const FontScaleMatrix& scale);
FontScaleMatrix fontkit_get_scale_matrix(const FontKitState& state);

// Accents that would reach more rows above the baseline are flattened to fit. 0 = no limit.
void fontkit_set_ceiling(FontKitState& state, int rows);

// Selects the component that has the character or linked glyph id, and returns the glyph's id
// there. A character that none has selects component 0 and gives 0.
u16 fontkit_linked_char_lookup(FontKitState& state, u32 characterOrGlyph);

// The linked id of the character's glyph; 0 when no component has one.
u16 fontkit_glyph_of_char(FontKitState& state, u32 character);

// These three are about the component that the last lookup selected.
struct FontKitMetrics {
    u16 unitsPerEm;
    u16 glyphBase;
    u16 glyphCount;
};
std::optional<FontKitMetrics> fontkit_get_font_metrics(FontKitState& state);
// Empty when there is no such table. It is lent until it is released or the kit shuts down.
FontBytes fontkit_load_table(FontKitState& state, u32 tag);
FontError fontkit_release_table(FontKitState& state, FontBytes table);

// Unrounded and unhinted, at the current scale.
FontError fontkit_get_glyph_advance(FontKitState& state, u32 glyph, FontVector& advance);

// A glyph's coverage, 8 bits a pixel.
struct FontKitGlyphMap {
    int xOffset; // of the image from the pen
    int top;     // rows above the baseline
    int advance;
    int width;
    int rows;
    int bytesPerRow;
    const u8* pixels; // valid until the next glyph is rendered
};
std::optional<FontKitGlyphMap> fontkit_get_glyphmap(FontKitState& state, u32 glyph);
