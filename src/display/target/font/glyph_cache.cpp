/*
 * Finds, renders and counts the glyph records that text is drawn from. FontGetGlyph looks a shaped
 * glyph up among its font's records; on a miss it claims a record, and egl_FontCreateDDB
 * rasterizes the glyph, has the font's band choose a column and copies the pixels into the shared
 * texture. FontGlyphUse raises a record's reference count for a render list and FontGlyphRelease
 * lowers it again, and a band overwrites no glyph whose count is above zero. resetGlyphCache has
 * to run first, as it sizes the arrays of records and bands; a band then stays closed until
 * FontCreateCharRecords opens it.
 */
#include "display/target/font/glyph_cache.h"

#include "display/hmi_rt/gfx_error.h"
#include "display/target/display_driver.h"
#include "display/target/egl_bitmap.h"
#include "display/target/egl_frame.h"
#include "display/target/font/engine_context.h"
#include "display/target/font/font_engine.h"
#include "display/target/font/glyph_band.h"
#include "display/target/render_list.h"
#include "platform/interrupts.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// A glyph's x is used as a byte offset into a texture row, so a band wider than the stride would
// run on into the next row.
static_assert(tFontCache::kColumns == kFontTextureStride);

// A band gets an entry for each record of its font up to this limit, which also bounds how many of
// the font's glyphs are in the texture at once.
constexpr std::size_t kMaxBandEntries = 256;
constexpr std::size_t kGlyphListGrowth = 256;

// The key under which the substitute for missing glyphs is cached; key 0 marks an empty record.
constexpr u16 kSubstituteKey = 0xFFFE;

// Each font owns glyphSlots records from firstSlot on. Bands and render lists point into this
// array, so it must not be resized while a list still holds a glyph.
std::vector<tFontChar> hmi_fontChars;
std::vector<tFontCache> fontCaches; // by font index
tVideoBuffer fontTexture;
tEglBitmap glyphBitmap;

// None before the engine has been started.
std::span<tFontChar> slotsOf(const tFontHeader& font) {
    return hmi_fontChars.empty()
               ? std::span<tFontChar>()
               : std::span(hmi_fontChars).subspan(font.firstSlot, font.glyphSlots);
}

// An empty record, or else the first that no list uses, which gives up its place in the band.
tFontChar* claimSlot(const tFontHeader& font) {
    const std::span<tFontChar> slots = slotsOf(font);
    // Held until the record is evicted, because the display interrupt lowers the counts that are
    // searched here.
    const platform::InterruptGuard guard;
    // Address 0 also marks a record whose rendering failed. Such records go first, so that
    // rendered glyphs stay cached for as long as possible.
    auto slot = std::ranges::find(slots, 0U, &tFontChar::address);
    if (slot == slots.end()) {
        slot = std::ranges::find(slots, 0U, &tFontChar::referenceCount);
    }
    if (slot == slots.end()) {
        return nullptr;
    }
    // Without this the band would keep an entry whose x changes with the next glyph, and its list
    // would no longer be in column order.
    fontCaches[font.fontIndex].evict(*slot);
    return &*slot;
}

// Lists that complete set their glyphs free, so a full band is tried again as long as any runs.
bool placeInBand(tFontCache& band, tFontChar& glyph) {
    // Sampled before the first attempt. A render that ends between a failed attempt and the check
    // below may have freed glyphs which that attempt still saw in use, so one more try is due.
    bool mayRetry = egl_IsRenderActive();
    for (;;) {
        // The guard ends with this statement, so the interrupt that releases glyphs can run during
        // the wait below.
        if (const platform::InterruptGuard guard; band.place(glyph)) {
            return true;
        }
        if (egl_IsRenderActive()) {
            font::printFailure("    Checked entire list -- waiting one VSync");
            DrvWaitVsync();
        } else if (std::exchange(mayRetry, false)) {
            font::printFailure("    Checked entire list -- retrying one time");
        } else {
            font::printFailure(
                "    Texture not wide enough to hold all characters needed for the flush");
            return false;
        }
    }
}

// Rows of the map that fall outside the cell are cut off.
void copyIntoCell(const tFontHeader& font, tFontChar& glyph, const FontKitGlyphMap& map) {
    const tFontFormat& format = gfxFontFormats[font.fontIndex];
    // One byte is one pixel: with bandY 40 and x 24 the cell starts at 40 * 2048 + 24 = 81944.
    const u32 cellOffset = format.bandY * kFontTextureStride + glyph.x;
    // With baselineRow 20 and top 15 the map starts at cell row 5, and rows 0 to 4 stay blank.
    // With top 23 it starts at -3, so cell row 0 takes map row 3.
    const int firstRow = format.baselineRow - map.top;
    for (int y = 0; y < font.cellHeight && glyph.width != 0; ++y) {
        u8* row = &fontTexture.virtualAddress[cellOffset + y * kFontTextureStride];
        // Clears the whole span and not just the width: a glyph 13 wide takes 16 columns, and the
        // last three may hold pixels of an overwritten glyph.
        std::memset(row, 0, tFontCache::spanOf(glyph.width));
        if (const std::ptrdiff_t mapRow = y - firstRow; mapRow >= 0 && mapRow < map.rows) {
            std::memcpy(row, map.pixels + mapRow * map.bytesPerRow, glyph.width);
        }
    }
    // Set last, as a nonzero address is what tells the other functions that the glyph is rendered.
    // A glyph of width 0 gets one too, so it is not rendered again at each use.
    glyph.address = fontTexture.physicalAddress + cellOffset;
}

bool renderIntoTexture(const tFontHeader& font, tFontChar& glyph) {
    const u16 glyphId = glyph.glyphId == kSubstituteKey ? 0 : glyph.glyphId;
    const auto map =
        FontSetScale(&font) == 0 ? font::renderGlyph(font::engineContext(), glyphId) : std::nullopt;
    if (map) {
        glyph.advance = static_cast<u8>(std::clamp(map->advance, 0, UINT8_MAX));
        // copyIntoCell copies this many bytes a row, so a wider map loses its right-hand columns.
        glyph.width = static_cast<u8>(std::min(map->width, UINT8_MAX));
        glyph.xOffset = static_cast<i8>(std::clamp(map->xOffset, INT8_MIN, INT8_MAX));

        tFontCache& band = fontCaches[font.fontIndex];
        // A closed band refuses every glyph, and placeInBand would wait for the running lists in
        // vain.
        if (!band.isOpen()) {
            font::printFailure("EGL_STATUS_ERROR");
            return false;
        }
        if (placeInBand(band, glyph)) {
            copyIntoCell(font, glyph, *map);
            return true;
        }
        HmiGfxReportError(L"Out of room in font texture");
    }
    font::printFailure("EGL_STATUS_ERROR - Out of room in font texture");
    return false;
}

void forgetGlyphsOf(const tFontHeader& font) {
    const platform::InterruptGuard guard;
    for (tFontChar& glyph : slotsOf(font)) {
        if (glyph.referenceCount == 0) {
            fontCaches[font.fontIndex].evict(glyph);
        } else {
            // A list still draws this glyph, so its pixels and columns stay. Without a key no
            // lookup finds it, and once its count is zero the record can be claimed.
            glyph.glyphId = 0;
        }
    }
}

} // namespace

void font::resetGlyphCache() {
    std::size_t slots = 0;
    for (const tFontHeader& font : hmi_fontHeaders) {
        slots = std::max<std::size_t>(slots, font.firstSlot + font.glyphSlots);
    }
    hmi_fontChars.assign(slots, {});
    fontCaches.assign(hmi_fontHeaders.size(), tFontCache());
}

void font::forgetGlyphs() { std::ranges::for_each(hmi_fontHeaders, forgetGlyphsOf); }

bool font::allocateTexture() {
    fontTexture = {.size = kFontTextureRows * kFontTextureStride};
    return DrvVideoAllocKind(VideoKind::FontTexture, fontTexture);
}

void font::freeTexture() {
    if (fontTexture) {
        DrvVideoFreeKind(VideoKind::FontTexture, fontTexture);
        fontTexture = {};
        // Unused records hold addresses in the memory just given back, so they are emptied. Lists
        // must have completed before, since a record in use keeps its address.
        forgetGlyphs();
    }
}

const tFontHeader* FontCreateCharRecords(std::wstring_view name) {
    const FontLock lock;
    const tFontHeader* found = nullptr;
    // Before resetGlyphCache there are no bands, so the range is empty and the result is null.
    for (const tFontHeader& font : hmi_fontHeaders.first(fontCaches.size())) {
        if (name != FontGetName(&font)) {
            continue;
        }
        // The search goes on after a match: all fonts of this name are opened, and the last one is
        // returned.
        found = &font;
        if (tFontCache& band = fontCaches[font.fontIndex]; !band.isOpen()) {
            try {
                band = tFontCache(std::min<std::size_t>(font.glyphSlots, kMaxBandEntries));
            } catch (const std::bad_alloc&) {
                HmiGfxReportError(L"Failed to create character record for font (out of RAM)");
                HmiGfxReportError(FontGetName(&font));
                return nullptr;
            }
        }
    }
    return found;
}

// The band goes, so the font's glyphs must: first the lists that still draw them have to end.
void FontFreeCharRecords(const tFontHeader* font) {
    if (font == nullptr || fontCaches.empty()) {
        return;
    }
    egl_WaitRenderIdle();
    const FontLock lock;
    forgetGlyphsOf(*font);
    fontCaches[font->fontIndex] = tFontCache();
}

int FontGetInfo(const tFontHeader* font, tFontInfo& info) {
    if (font == nullptr) {
        return -1;
    }
    // Full-width ideographs cannot make a font seem fixed: fewer fit a band than it has slots.
    const FontLock lock;
    // One record with another advance makes the font proportional. Without any records, before the
    // engine has started, all_of holds and the font counts as fixed.
    const bool isFixed = std::ranges::all_of(
        slotsOf(*font), [font](const tFontChar& glyph) { return glyph.advance == font->maxWidth; });
    info = {.lineHeight = font->cellHeight,
            .pitch = isFixed ? FontPitch::Fixed : FontPitch::Proportional};
    return 0;
}

tFontChar* FontGetGlyph(const tFontHeader* font, int index) {
    const tShaperGlyph* shaped = font::shapedGlyph(index);
    if (shaped == nullptr || shaped->glyphId == kRemovedGlyph) {
        return nullptr;
    }
    const u16 key = shaped->glyphId != 0 ? shaped->glyphId : kSubstituteKey;

    const std::span<tFontChar> slots = font != nullptr ? slotsOf(*font) : std::span<tFontChar>();
    if (const auto cached = std::ranges::find(slots, key, &tFontChar::glyphId);
        cached != slots.end()) {
        // A glyph whose rendering failed keeps its key with address 0, so it is tried again at
        // each use. The record is returned even if that fails too.
        if (cached->address == 0) {
            font::printFailure("Bitmap Data missing -  %lu", static_cast<unsigned long>(key));
            egl_FontCreateDDB(font, &*cached);
        }
        return &*cached;
    }

    tFontChar* glyph = font != nullptr ? claimSlot(*font) : nullptr;
    if (glyph == nullptr) {
        font::printFailure("Need to INCREASE the Character limit per Font Size ");
        return nullptr;
    }
    // Must precede the rendering, which reads the glyph id from the record.
    glyph->glyphId = key;
    egl_FontCreateDDB(font, glyph);
    return glyph;
}

tEglBitmap* egl_FontCreateDDB(const tFontHeader* font, tFontChar* glyph) {
    if (font == nullptr || glyph == nullptr) {
        return nullptr;
    }
    if (glyph->address == 0 && !renderIntoTexture(*font, *glyph)) {
        font::printFailure("FAILED - egl_FontCreateDDB");
        return nullptr;
    }
    // The record keeps only the physical address; its distance from the start of the texture
    // yields the virtual one.
    const u32 cellOffset = glyph->address - fontTexture.physicalAddress;
    glyphBitmap = {.width = glyph->width,
                   .height = font->cellHeight,
                   .alpha = {.physicalAddress = glyph->address,
                             .virtualAddress = fontTexture.virtualAddress + cellOffset,
                             .size = fontTexture.size - cellOffset},
                   .inFontTexture = true,
                   .borrowed = true};
    return &glyphBitmap;
}

// The interrupt handler never sees the list that is being built, but it may lower the same count.
bool FontGlyphUse(tEglRenderList& list, tFontChar& glyph) {
    std::vector<tFontChar*>& glyphs = list.glyphs;
    // A list holds a glyph once, however often it draws it, so that one release undoes one use.
    if (std::ranges::find(glyphs, &glyph) != glyphs.end()) {
        return true;
    }
    // Room is made before interrupts are held off, so push_back below neither allocates nor
    // throws, and a failure leaves list and count unchanged.
    if (glyphs.size() == glyphs.capacity()) {
        try {
            glyphs.reserve(glyphs.size() + kGlyphListGrowth);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    const platform::InterruptGuard guard;
    glyphs.push_back(&glyph);
    // Unguarded, a release between reading and writing would be lost: from a count of 2, the
    // handler stores 1 and this line then stores 3 instead of 2.
    ++glyph.referenceCount;
    return true;
}

void FontGlyphRelease(tEglRenderList& list) {
    for (tFontChar* glyph : list.glyphs) {
        --glyph->referenceCount;
    }
    // Keeps the vector's capacity, so the interrupt handler frees no memory.
    list.glyphs.clear();
}
