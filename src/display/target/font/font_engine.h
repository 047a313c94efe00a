// The font engine: starts the rasterizer and the shaper on the two linked fonts, switches between
// them, and turns texts into glyphs. SetFontEngine and GetFontEngine may be called from any
// thread; all else belongs to the graphics thread. A text is measured or drawn like this:
//
//     const FontLock lock;
//     FontSetScale(font);
//     const int glyphs = FontShapeText(text);
//     for (int i = 0; i < glyphs; ++i) { FontGetGlyph(font, i); FontGetPlacement(i); ... }
#pragma once

#include "display/target/font/font_request.h"
#include "display/target/font/font_tables.h"
#include "display/target/font/text_layout.h"
#include "platform/types.h"

#include <string_view>

struct tEglGC;

// Keeps a switch of the linked font from falling between the shaping of a text and the lookup of
// its glyphs. May be nested.
class FontLock {
public:
    FontLock();
    ~FontLock();
    FontLock(const FontLock&) = delete;
    FontLock& operator=(const FontLock&) = delete;
};

// Functions that return int give 0 on success and -1 on failure.
int startFontEngine();
int FontEngineStop();

// After a start that failed over a font file, which file and what is wrong with it, for a person:
// "/fonts/LinkedFont.ltt is cut short". Empty otherwise.
const char* FontEngineStartFailure();

inline constexpr u8 kDefaultLinkedFont = 0;
inline constexpr u8 kTaiwaneseLinkedFont = 1;

// Any selection but kTaiwaneseLinkedFont means the default. After a failed switch no new glyph is
// drawn until the engine is started again.
int SetFontEngine(u8 selection);
u8 GetFontEngine();

// Fonts outside hmi_fonts do not exist.
inline int FontFindUnlistedFont(const gfxFontRequest& /*request*/) { return -1; }
inline const tFontHeader* FontOpenUnlistedFont() { return nullptr; }

const wchar_t* FontGetName(const tFontHeader* font);
inline int FontGetMaxWidth(const tFontHeader* font) { return font != nullptr ? font->maxWidth : 0; }
inline int FontGetMaxHeight(const tFontHeader* font) {
    return font != nullptr ? font->cellHeight : 0;
}

// The largest cell of all fonts, at least 1 by 1.
struct tFontCellSize {
    int width;
    int height;
};
tFontCellSize FontMaxCellSize();

const tFontHeader* FontGetGCFont(const tEglGC& gc);
void FontSetGCFont(tEglGC& gc, const tFontHeader* font);

void FontSetReadTextLayout(ParagraphDirection direction);
int FontSetScale(const tFontHeader* font);
bool FontTextHasRightToLeft(std::wstring_view text);

// Returns the number of glyphs, from left to right, or -1. It may differ from the number of
// characters, and may be 0; characters that leave no glyph are not counted.
int FontShapeText(std::wstring_view text);

// Where glyph `index` of the text shaped last goes, at the scale it was shaped with.
GlyphPlacement FontGetPlacement(int index);
