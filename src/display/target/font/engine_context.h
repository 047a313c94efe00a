// What the font engine and the glyph cache need of each other. Called under a FontLock.
#pragma once

#include "display/target/font/font_context.h"

namespace font {

tFontContext& engineContext();

// Of the text shaped last; null beyond its end.
const tShaperGlyph* shapedGlyph(int index);

// Sizes the cache for the design's fonts, all of them closed. No render list may be pending.
void resetGlyphCache();

// Makes every cached glyph unfindable. The pixels of those that lists still draw stay in the
// texture until those lists have completed.
void forgetGlyphs();

bool allocateTexture();
void freeTexture();

} // namespace font
