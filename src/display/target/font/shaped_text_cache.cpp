/*
 * Compares setting and text entry by entry, and stamps every hit and every stored text from one
 * growing counter, so the entry with the lowest stamp, 0 if never used, is overwritten first.
 */
#include "display/target/font/shaped_text_cache.h"

#include <algorithm>

const ShaperGlyphs* ShapedTextCache::find(std::wstring_view text, const Setting& setting) {
    for (Entry& entry : mEntries) {
        if (entry.setting == setting && entry.text == text) {
            entry.lastUse = ++mUses;
            // Valid until remember overwrites this entry or clear empties it.
            return &entry.glyphs;
        }
    }
    return nullptr;
}

void ShapedTextCache::remember(std::wstring_view text, const Setting& setting,
                               const ShaperGlyphs& glyphs) {
    Entry& oldest = *std::ranges::min_element(mEntries, {}, &Entry::lastUse);
    oldest.text = text;
    oldest.setting = setting;
    oldest.glyphs = glyphs;
    oldest.lastUse = ++mUses;
}
