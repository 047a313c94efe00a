// The shaper kit's own records; not for its clients. An object is for one thread at a time.
#pragma once

#include "display/target/font/shaperkit/shaperkit.h"

#include <fribidi.h>
#include <hb.h>

#include <array>

struct Shaper {
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::vector<u32> characters;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiStrIndex> order;
    ShaperGlyphs output;

    void takeCharacters(std::span<const tShaperGlyph> glyphs);
};

struct LayoutFont {
    LayoutFont(const LayoutCallbacks& from, u16 base, u16 count);
    ~LayoutFont();
    LayoutFont(const LayoutFont&) = delete;
    LayoutFont& operator=(const LayoutFont&) = delete;

    struct Table {
        u32 tag;
        FontBytes bytes;
    };

    LayoutCallbacks callbacks;
    u16 glyphBase;
    std::vector<Table> tables;
    Owned<hb_font_t, hb_font_destroy> font; // scaled to design units
};

struct ShaperFont {
    // Kerning in design units, remembered by a hash of the two glyph ids.
    struct KerningPair {
        u32 glyphs = 0;
        i32 kerning = 0;
    };
    static constexpr int kKerningHashBits = 12;

    const ShaperFontFuncs& funcs;
    void* client;
    std::array<KerningPair, 1 << kKerningHashBits> kerningPairs{};
};

constexpr bool isRightToLeft(i8 level) { return level % 2 != 0; }

// The character itself when it has no mirror image.
u32 mirrorImageOf(u32 character);
