// The four rows through which a list is seen, and the highlight in it. The window turns a page at a
// time; its last page is moved back so that it is full. Logic task only.
#pragma once

#include "display/hmi_view/screens/info_tray.h"

namespace infotainment {

class ListWindow {
public:
    ListWindow() = default;

    // At the top of a list of `count` rows, of which the last `trailing` are never highlighted.
    explicit ListWindow(u32 count, u32 trailing = 0) : mCount(count), mTrailing(trailing) {}

    // Both wrap at the ends.
    void up();
    void down();

    // Keeps the highlight, and keeps it in view, unless the list now ends before it.
    void resize(u32 count, u32 trailing);

    u32 count() const { return mCount; }
    u32 position() const { return mPosition; }
    u32 first() const;
    u32 highlightedRow() const { return mPosition - first() + 1; }

    // With the arrows that say whether there is another page.
    tInfoPageHeader header() const;

private:
    u32 lastPage() const;
    u32 lastPosition() const { return mCount - mTrailing - 1; }
    bool isHighlightInView() const;

    u32 mCount = 0;
    u32 mTrailing = 0;
    u32 mPosition = 0;
    u32 mPage = 0;
};

} // namespace infotainment
