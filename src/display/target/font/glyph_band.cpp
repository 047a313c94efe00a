#include "display/target/font/glyph_band.h"

#include <algorithm>

namespace {

int endOf(const tFontChar& glyph) { return glyph.x + tFontCache::spanOf(glyph.width); }

} // namespace

bool tFontCache::place(tFontChar& glyph) {
    std::size_t start = mNext;
    while (start > 0 && mList[start - 1] == nullptr) {
        --start;
    }
    return placeFrom(start, glyph) || placeFrom(0, glyph);
}

void tFontCache::evict(tFontChar& glyph) {
    std::ranges::replace(mList, &glyph, nullptr);
    glyph = {};
}

// The first free column of a run that starts at this entry, which follows a glyph or is the first.
int tFontCache::columnAt(std::size_t index) const {
    return index > 0 ? endOf(*mList[index - 1]) : 0;
}

bool tFontCache::placeFrom(std::size_t start, tFontChar& glyph) {
    const int span = spanOf(glyph.width);
    std::size_t end = start; // the run is the entries start .. end - 1
    for (; end < mList.size(); ++end) {
        const tFontChar* entry = mList[end];
        if (entry == nullptr) {
            continue;
        }
        if (end > start && entry->x - columnAt(start) >= span) {
            break;
        }
        if (entry->referenceCount != 0) {
            start = end + 1;
        }
    }
    // A run needs an entry to put the glyph in, as well as columns.
    if (start == mList.size() || columnAt(start) + span > kColumns) {
        return false;
    }

    for (std::size_t index = start; index < end; ++index) {
        if (mList[index] != nullptr) {
            *mList[index] = {};
            mList[index] = nullptr;
        }
    }
    glyph.x = columnAt(start);
    mList[start] = &glyph;
    mNext = start + 1;
    return true;
}
