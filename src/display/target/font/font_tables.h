// The design's fonts, one row for each in three tables that the design defines. A font is one
// size of the linked font, with a band of the font texture and a share of the glyph records.
#pragma once

#include "platform/types.h"

#include <span>

struct tFontHeader {
    u16 glyphSlots;
    u16 firstSlot; // in hmi_fontChars
    u16 maxWidth;
    u16 cellHeight;
    u16 fontIndex; // the font's row in all three tables
};

// The font texture has a band of rows for each font, one under the other.
inline constexpr u16 kFontTextureRows = 370;

struct tFontFormat {
    u16 xSize; // pixels per em
    u16 ySize;
    u16 baselineRow; // rows from the top of the cell to the baseline
    u16 bandY;       // first row of the font's band in the font texture
};

struct tFontEntry {
    const wchar_t* name;                 // an X logical font description
    const tFontHeader* handle = nullptr; // set while the engine has the font open
};

extern std::span<tFontEntry> hmi_fonts;
extern std::span<const tFontHeader> hmi_fontHeaders;
extern std::span<const tFontFormat> gfxFontFormats;
