// The nine sizes in which the design sets text, and the rows of the font tables that follow from
// them.
#pragma once

#include "display/target/font/font_tables.h"

#include <array>
#include <cstddef>

namespace design {

struct FontSize {
    u16 pixels;
    u16 baselineRow;
    u16 cellHeight;
    const wchar_t* name;
};

// In the order of the font indices.
inline constexpr auto kFontSizes = std::to_array<FontSize>({
    {27, 26, 34, L"-hmi-linked-medium-r-normal--*-200-96-96-p-*-unicode-0"},
    {25, 24, 32, L"-hmi-linked-medium-r-normal--*-190-96-96-p-*-unicode-0"},
    {33, 31, 41, L"-hmi-linked-medium-r-normal--*-250-96-96-p-*-unicode-0"},
    {29, 28, 37, L"-hmi-linked-medium-r-normal--*-220-96-96-p-*-unicode-0"},
    {23, 23, 30, L"-hmi-linked-medium-r-normal--*-170-96-96-p-*-unicode-0"},
    {53, 50, 66, L"-hmi-linked-medium-r-normal--*-400-96-96-p-*-unicode-0"},
    {32, 31, 41, L"-hmi-linked-medium-r-normal--*-240-96-96-p-*-unicode-0"},
    {48, 45, 59, L"-hmi-linked-medium-r-normal--*-360-96-96-p-*-unicode-0"},
    {24, 23, 30, L"-hmi-linked-medium-r-normal--*-180-96-96-p-*-unicode-0"},
});

inline constexpr u16 kGlyphSlotsPerFont = 100;

struct FontRows {
    std::array<tFontEntry, kFontSizes.size()> fonts;
    std::array<tFontHeader, kFontSizes.size()> headers;
    std::array<tFontFormat, kFontSizes.size()> formats;
};

// The fonts' bands are stacked in the font texture, as are their slots in the glyph records.
inline constexpr FontRows kFontRows = [] {
    FontRows rows{};
    u16 bandY = 0;
    for (std::size_t index = 0; index < kFontSizes.size(); ++index) {
        const FontSize& size = kFontSizes[index];
        rows.fonts[index] = {.name = size.name};
        rows.headers[index] = {.glyphSlots = kGlyphSlotsPerFont,
                               .firstSlot = static_cast<u16>(index * kGlyphSlotsPerFont),
                               .maxWidth = size.pixels,
                               .cellHeight = size.cellHeight,
                               .fontIndex = static_cast<u16>(index)};
        rows.formats[index] = {.xSize = size.pixels,
                               .ySize = size.pixels,
                               .baselineRow = size.baselineRow,
                               .bandY = bandY};
        bandY += size.cellHeight;
    }
    return rows;
}();

// The glyph cache writes each font's cells into its band without looking.
static_assert(kFontRows.formats.back().bandY + kFontSizes.back().cellHeight <= kFontTextureRows,
              "the fonts' bands do not fit in the font texture");

} // namespace design
