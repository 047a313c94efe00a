// Remembers the glyphs of the texts that went through the shaper most recently. A text on screen is
// laid out again for every measurement and redraw, and the shaper is slow and allocates. Each font
// context has one, and like the context it is for one thread at a time.
#pragma once

#include "display/target/font/shaperkit/shaperkit.h"

#include <array>
#include <string>
#include <string_view>

class ShapedTextCache {
public:
    // What, besides the text and the linked font, decides the outcome.
    struct Setting {
        FontFixed xScale = 0;
        FontFixed yScale = 0;
        CellRows cell;
        ParagraphDirection direction = ParagraphDirection::Automatic;
        bool operator==(const Setting&) const = default;
    };

    const ShaperGlyphs* find(std::wstring_view text, const Setting& setting);
    void remember(std::wstring_view text, const Setting& setting, const ShaperGlyphs& glyphs);
    void clear() { mEntries = {}; }

private:
    struct Entry {
        std::wstring text;
        Setting setting;
        ShaperGlyphs glyphs;
        u64 lastUse = 0;
    };

    // Several screenfuls.
    std::array<Entry, 64> mEntries;
    u64 mUses = 0;
};
