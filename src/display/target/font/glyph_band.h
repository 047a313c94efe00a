// One font's strip of the font texture, and the packer that finds room in it. Graphics thread only,
// under a FontLock.
//
// The band list holds the glyphs in the order of their columns, with empty entries between them.
// The band is filled from left to right as a ring, so the oldest glyphs are overwritten first. A
// search starts behind the glyph placed last and grows a run of columns over gaps and unreferenced
// glyphs; a glyph that a render list still draws starts a new run behind itself. The first run that
// is wide enough is cleared for the newcomer. What finds no room up to the band's end is tried once
// more from its start.
#pragma once

#include "display/target/font/font_char.h"

#include <cstddef>
#include <vector>

class tFontCache {
public:
    static constexpr int kColumns = 2048;

    // The columns that a glyph of this width takes.
    static constexpr int spanOf(int width) { return (width + 7) & ~7; }

    // A band without entries is closed.
    explicit tFontCache(std::size_t entries = 0) : mList(entries) {}

    [[nodiscard]] bool isOpen() const { return !mList.empty(); }

    // Sets the glyph's column, and empties the records that it overwrites. False when there is no
    // room. Reference counts must not change meanwhile.
    bool place(tFontChar& glyph);

    // Takes the glyph out of the band, if it is there, and empties its record.
    void evict(tFontChar& glyph);

private:
    bool placeFrom(std::size_t start, tFontChar& glyph);
    [[nodiscard]] int columnAt(std::size_t index) const;

    std::vector<tFontChar*> mList;
    std::size_t mNext = 0; // the entry after the glyph placed last
};
