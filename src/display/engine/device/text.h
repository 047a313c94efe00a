// Measures and draws lines of text. Both work on the shaped glyphs, so joined, ligated and
// reordered scripts measure as they are drawn. Like all of the device layer, for the thread that
// drives the engine.
#pragma once

#include "display/engine/draw_attributes.h"

#include <optional>
#include <string_view>

struct gfxTextSize {
    i32 width = 0;
    i32 height = 0;
    i32 left = 0; // from the pen's start to the first glyph's image
};

// From the left edge of the first image to the end of the last advance or image. A lone character
// measures as its image. Empty without a font or a text, or when the text cannot be shaped.
std::optional<gfxTextSize> gfxStringExtents(const tFontHeader* font, std::wstring_view text);
// The plain sum of the advances.
std::optional<i32> gfxStringWidth(const tFontHeader* font, std::wstring_view text);

// For layout: the width is one more than measured. All zero when the text cannot be measured.
gfxTextSize gfxTextExtents(const tFontEntry& font, std::wstring_view text);
bool gfxFontIsFixed(const tFontEntry& font);

// In the context's font and pen colour; the glyph cells end just above device row `baseline`.
// Gives 0, or -1 for an empty text, without a font, or when the text cannot be shaped.
int gfxDrawString(tEglGC& gc, i32 x, i32 baseline, std::wstring_view text);

void gfxDrawLabelObject(const gfxLayerDevice& device, tEglGC& gc,
                        const gfxDrawAttributes& attributes, const gfxLabel& label,
                        const gfxTransform& world);
