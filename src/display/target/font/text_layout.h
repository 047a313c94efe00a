// What goes into the layout of a text, and what comes out of it for each glyph.
#pragma once

#include "platform/types.h"

// Automatic follows the first letter that has a direction. The engine's clients send the numbers.
enum class ParagraphDirection : u8 { Automatic = 0, LeftToRight = 1, RightToLeft = 2 };

// The rows of a font's cell on either side of the baseline, within which all glyphs are kept. Both
// 0 = no limit.
struct CellRows {
    int above = 0;
    int below = 0;
    bool operator==(const CellRows&) const = default;
};

// In whole pixels. The glyph's cell is drawn at (pen + dx + the glyph's own x offset, top + dy),
// and the pen then moves on by `advance`, which unlike the glyph's own advance includes kerning.
struct GlyphPlacement {
    i16 advance = 0;
    i16 dx = 0;
    i16 dy = 0; // downwards
};
