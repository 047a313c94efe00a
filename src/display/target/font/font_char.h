// The record of one cached glyph.
#pragma once

#include "platform/types.h"

struct tFontChar {
    u16 glyphId = 0; // 0 = none
    u8 advance = 0;
    u8 width = 0;   // of the image
    i8 xOffset = 0; // of the image from the pen
    // Render lists that draw the glyph and have not completed. The display interrupt lowers it, so
    // threads touch it with interrupts masked.
    u32 referenceCount = 0;
    i32 x = 0;       // left column in the font's band
    u32 address = 0; // physical address of the cell; 0 = not rendered
};
