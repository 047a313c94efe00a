// The shaper kit: the Unicode bidirectional algorithm (FriBidi) and OpenType shaping (HarfBuzz)
// over a linked font, which it reaches only through callbacks. An object is for one thread at a
// time.
//
// A text passes through shaperkit_bidiSetLevels, shaperkit_markBoundaries,
// shaperkit_bidiMirrorChars, shaperkit_shapeRun and shaperkit_bidiReorder, in that order. One whose
// characters need no shaping only passes through shaperkit_kernRun.
#pragma once

#include "display/target/font/fixed_point.h"
#include "display/target/font/font_error.h"
#include "display/target/font/fontkit/font_bytes.h"
#include "display/target/font/owned.h"
#include "display/target/font/text_layout.h"

#include <span>
#include <vector>

// A character before shaping, a glyph after it.
struct tShaperGlyph {
    u32 character = 0;
    u32 sourceIndex = 0;
    u16 glyphId = 0; // 0 = no component has the character
    i8 level = 0;    // odd = right to left
    bool startsCluster = true;
    FontFixed advance = 0;
    FontVector offset{};
};
using ShaperGlyphs = std::vector<tShaperGlyph>;

// What joiners and direction marks become. The shaper leaves these out of its result.
inline constexpr u16 kRemovedGlyph = 0xFFFE;

inline constexpr u32 kCharRightToLeft = 1 << 0;
inline constexpr u32 kCharNeedsShaping = 1 << 3;
u32 shaperkit_charProperties(u32 character);

// One component's OpenType layout tables, and the cache that owns them.
struct LayoutFont;
struct LayoutCache;

// They act on the component of the glyph that the client was last asked about.
struct LayoutCallbacks {
    void* client;
    void* (*fontIdentity)(void* client); // tells the clients of one cache apart
    void* (*tableOwner)(void* client);   // what loadTable and releaseTable are called with
    bool (*usesLayoutTables)(void* client);
    FontBytes (*loadTable)(void* owner, u32 tag);
    FontError (*releaseTable)(void* owner, FontBytes table);
};

void shaperkit_destroyCache(LayoutCache* cache);
using LayoutCachePtr = Owned<LayoutCache, shaperkit_destroyCache>;
LayoutCachePtr shaperkit_createCache();

// The layout font of the component whose glyphs have the linked ids base .. base + count - 1.
LayoutFont* shaperkit_findOrCreateLayoutFont(LayoutCache& cache, const LayoutCallbacks& callbacks,
                                             u16 glyphBase, u16 glyphCount);

// Lengths are in pixels. Design units are those of the component last asked about.
struct ShaperFontFuncs {
    FontVector (*scaleDesignUnits)(void* client, int x, int y);
    bool (*getAdvance)(void* client, u16 glyph, FontVector& advance);
    FontFixed (*getXScale)(void* client);
    FontFixed (*getYScale)(void* client);
    FontError (*mapChar)(void* client, i32 character, u16& glyph);
    LayoutFont* (*getLayoutFont)(void* client, u16 glyph);
    FontFixed (*getLetterSpacing)(void* client);
};

struct ShaperFont;
void shaperkit_font_release(ShaperFont* font);
using ShaperFontPtr = Owned<ShaperFont, shaperkit_font_release>;
ShaperFontPtr shaperkit_font_create(const ShaperFontFuncs& funcs, void* client);
u16 shaperkit_font_mapChar(const ShaperFont& font, u32 character);

// The working memory of the algorithms.
struct Shaper;
void shaperkit_release(Shaper* shaper);
using ShaperPtr = Owned<Shaper, shaperkit_release>;
ShaperPtr shaperkit_create();

struct BidiParagraph {
    i8 level = 0;
    bool hasRightToLeft = false;
};

FontError shaperkit_bidiSetLevels(Shaper& shaper, std::span<tShaperGlyph> glyphs,
                                  ParagraphDirection direction, BidiParagraph& paragraph);

// Marks and joiners belong to the cluster of the letter before them.
void shaperkit_markBoundaries(std::span<tShaperGlyph> glyphs);

// Turns brackets and the like round where the text runs from right to left.
void shaperkit_bidiMirrorChars(std::span<tShaperGlyph> glyphs);

// Replaces the characters by positioned glyphs, still in reading order. Their number may change.
FontError shaperkit_shapeRun(Shaper& shaper, ShaperFont& font, ShaperGlyphs& glyphs);

// Puts the glyphs in order from left to right.
FontError shaperkit_bidiReorder(Shaper& shaper, std::span<tShaperGlyph> glyphs, i8 paragraphLevel);

// Gives glyphs that are already mapped their advances, kerning included.
void shaperkit_kernRun(Shaper& shaper, ShaperFont& font, std::span<tShaperGlyph> glyphs);
