// Keeps rendered glyphs in one 8-bit texture in video memory, a band for each font, so that a glyph
// is rasterized once and then costs one blend packet a use. Graphics thread only, under a FontLock,
// except for FontGlyphRelease.
#pragma once

#include "display/target/font/font_char.h"
#include "display/target/font/font_tables.h"

#include <string_view>

struct tEglBitmap;
struct tEglRenderList;

enum class FontPitch : u8 { Fixed = 3, Proportional = 4 };

struct tFontInfo {
    int lineHeight = 0; // above the baseline
    int descent = 0;
    FontPitch pitch = FontPitch::Proportional;
};

// Opens the font of that name in hmi_fonts; null when there is none.
const tFontHeader* FontCreateCharRecords(std::wstring_view name);
void FontFreeCharRecords(const tFontHeader* font);

// 0, or -1 without a font.
int FontGetInfo(const tFontHeader* font, tFontInfo& info);

// The record of glyph `index` of the text shaped last, rendered if need be. Null when all of the
// font's records are held by pending render lists. Valid until the next call, unless a list uses
// it.
tFontChar* FontGetGlyph(const tFontHeader* font, int index);

// The glyph's cell as an alpha-only bitmap, which the next call overwrites. Null when the glyph
// cannot be rendered or its band has no room.
tEglBitmap* egl_FontCreateDDB(const tFontHeader* font, tFontChar* glyph);

// Keeps the glyph in the texture until the list has completed. False when memory runs out.
bool FontGlyphUse(tEglRenderList& list, tFontChar& glyph);

// Called by the display interrupt when the list has completed.
void FontGlyphRelease(tEglRenderList& list);
