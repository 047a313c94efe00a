// Creation and release of the shaper kit's objects.
#include "display/target/font/shaperkit/shaper.h"

#include <algorithm>
#include <list>

// A list, because its elements never move: callers keep pointers to the fonts, and each font has
// given HarfBuzz its own address.
struct LayoutCache {
    std::list<LayoutFont> fonts;
};

namespace {

constexpr std::array kMetricsTables = {fontTag("head"), fontTag("maxp"), fontTag("cmap"),
                                       fontTag("hhea"), fontTag("hmtx"), fontTag("OS/2")};
constexpr std::array kLayoutTables = {fontTag("GDEF"), fontTag("GSUB"), fontTag("GPOS"),
                                      fontTag("kern")};

hb_blob_t* referenceTable(hb_face_t* /*face*/, hb_tag_t tag, void* layoutFont) {
    const auto& tables = static_cast<const LayoutFont*>(layoutFont)->tables;
    const auto table = std::ranges::find(tables, tag, &LayoutFont::Table::tag);
    if (table == tables.end()) {
        // HarfBuzz takes null for an empty table, so a font without kerning, for example, still
        // works.
        return nullptr;
    }
    // The blob refers to the bytes without copying or owning them, so they must stay loaded as
    // long as the font exists.
    return hb_blob_create(reinterpret_cast<const char*>(table->bytes.data()),
                          static_cast<unsigned>(table->bytes.size()), HB_MEMORY_MODE_READONLY,
                          nullptr, nullptr);
}

} // namespace

// HarfBuzz asks for tables when it first needs them, by which time the client may be at another
// component; so they are all fetched here.
LayoutFont::LayoutFont(const LayoutCallbacks& from, u16 base, u16 count)
    : callbacks(from), glyphBase(base) {
    const auto load = [this](u32 tag) {
        const FontBytes bytes = callbacks.loadTable(callbacks.tableOwner(callbacks.client), tag);
        // Only tables that were really loaded are recorded, and the destructor releases exactly
        // those.
        if (!bytes.empty()) {
            tables.push_back({tag, bytes});
        }
    };
    std::ranges::for_each(kMetricsTables, load);
    if (callbacks.usesLayoutTables(callbacks.client)) {
        std::ranges::for_each(kLayoutTables, load);
    }
    // Dropped at the end of the constructor; the font holds a reference of its own that keeps the
    // face alive.
    const Owned<hb_face_t, hb_face_destroy> face(
        hb_face_create_for_tables(referenceTable, this, nullptr));
    // The component's count takes precedence over the one that HarfBuzz would read from maxp.
    hb_face_set_glyph_count(face.get(), count);
    font.reset(hb_font_create(face.get()));
}

LayoutFont::~LayoutFont() {
    // Has to go first, since its blobs point into the table bytes that are given back below.
    font.reset();
    for (const Table& table : tables) {
        callbacks.releaseTable(callbacks.tableOwner(callbacks.client), table.bytes);
    }
}

LayoutCachePtr shaperkit_createCache() { return LayoutCachePtr(new LayoutCache); }

void shaperkit_destroyCache(LayoutCache* cache) { delete cache; }

LayoutFont* shaperkit_findOrCreateLayoutFont(LayoutCache& cache, const LayoutCallbacks& callbacks,
                                             u16 glyphBase, u16 glyphCount) {
    const void* identity = callbacks.fontIdentity(callbacks.client);
    for (LayoutFont& font : cache.fonts) {
        // The first glyph id tells the components of one font apart, so all glyphs of a component
        // share an entry. The count is not compared.
        if (font.glyphBase == glyphBase &&
            font.callbacks.fontIdentity(font.callbacks.client) == identity) {
            return &font;
        }
    }
    return &cache.fonts.emplace_back(callbacks, glyphBase, glyphCount);
}

ShaperFontPtr shaperkit_font_create(const ShaperFontFuncs& funcs, void* client) {
    // The font keeps a reference to funcs, not a copy, so the table must outlive it.
    return ShaperFontPtr(new ShaperFont{.funcs = funcs, .client = client});
}

void shaperkit_font_release(ShaperFont* font) { delete font; }

u16 shaperkit_font_mapChar(const ShaperFont& font, u32 character) {
    u16 glyph = 0;
    // The error is dropped because the glyph then stays 0, which stands for a missing character.
    font.funcs.mapChar(font.client, static_cast<i32>(character), glyph);
    return glyph;
}

ShaperPtr shaperkit_create() {
    ShaperPtr shaper(new Shaper);
    // When memory runs out hb_buffer_create returns an inert buffer and not null, so a null check
    // would miss the failure.
    return hb_buffer_allocation_successful(shaper->buffer.get()) != 0 ? std::move(shaper) : nullptr;
}

void shaperkit_release(Shaper* shaper) { delete shaper; }

void Shaper::takeCharacters(std::span<const tShaperGlyph> glyphs) {
    characters.resize(glyphs.size());
    std::ranges::transform(glyphs, characters.begin(), &tShaperGlyph::character);
}
