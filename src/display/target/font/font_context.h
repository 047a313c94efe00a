// The rasterizer and the shaper at work on one linked font: what the font engine and the text meter
// both lay texts out with. A context is for one thread at a time, and does not move.
#pragma once

#include "display/target/font/fontkit/fontkit.h"
#include "display/target/font/shaped_text_cache.h"
#include "display/target/font/shaperkit/shaperkit.h"

#include <array>
#include <atomic>
#include <string_view>

inline constexpr std::size_t kRasterizerHeapSize = 0x100000;

using LinkedFontName = std::array<char, 50>;

struct tFontContext {
    FontKitPtr rasterizer;      // null while the engine is stopped, and after a failed switch
    LayoutCachePtr layoutCache; // after the rasterizer, whose tables it gives back when it goes
    ShaperPtr shaper;
    ShaperFontPtr shaperFont;
    ShaperGlyphs glyphs; // of the text shaped last
    ShapedTextCache shapedTexts;
    CellRows cell;
    std::atomic<ParagraphDirection> direction = ParagraphDirection::Automatic; // set by any thread
};

// Replaces the shaper's objects by fresh ones. 0 or -1.
int FontCreateShaperObjects(tFontContext& context);
void FontReleaseShaperObjects(tFontContext& context);

namespace font {

// Prints a line to standard output and flushes it.
[[gnu::format(printf, 1, 2)]] void printFailure(const char* format, ...);
void printKitError(const char* call, FontError error);

inline constexpr const char* kSetFontCall = "fontkit_set_font";

// Makes a loaded font the current one, with its best character map and linked glyph ids. Returns
// the name of the kit's call that failed, or null.
const char* selectFont(tFontContext& context, const LinkedFontName& name);

bool setPixelSize(tFontContext& context, int xSize, int ySize, CellRows cell = {});

// Fills the context's glyphs, from left to right.
bool shapeText(tFontContext& context, std::wstring_view text);

GlyphPlacement placementOf(const tShaperGlyph& glyph);

// Glyph 0, and a glyph that cannot be rendered, give the substitute.
std::optional<FontKitGlyphMap> renderGlyph(tFontContext& context, u16 glyphId);

} // namespace font
