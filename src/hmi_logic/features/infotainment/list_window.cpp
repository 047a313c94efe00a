/*
 * Moves a highlight through a list and works out from a page number which four rows are in view,
 * turning the page only when the highlight leaves them.
 */
#include "hmi_logic/features/infotainment/list_window.h"

#include <algorithm>

namespace infotainment {
namespace {

constexpr u32 kRows = kInfoListRows;

} // namespace

void ListWindow::up() {
    if (mCount == 0) {
        return;
    }
    if (mPosition == 0) {
        mPosition = lastPosition();
        mPage = lastPage();
        return;
    }
    --mPosition;
    if (!isHighlightInView()) {
        --mPage;
    }
}

void ListWindow::down() {
    if (mCount == 0 || mPosition >= lastPosition()) {
        *this = ListWindow(mCount, mTrailing);
        return;
    }
    ++mPosition;
    if (!isHighlightInView()) {
        ++mPage;
    }
}

void ListWindow::resize(u32 count, u32 trailing) {
    mCount = count;
    mTrailing = trailing;
    if (mPosition >= count) {
        mPosition = 0;
    }
    mPage = std::min(mPage, lastPage());
    if (mPosition == 0 || !isHighlightInView()) {
        mPage = mPosition / kRows;
    }
}

// Ten rows make pages that start at 0, 4 and 6: the last would start at 8, but is moved back to 10
// - 4. A list shorter than the window starts at 0.
u32 ListWindow::first() const { return std::min(mPage * kRows, std::max(mCount, kRows) - kRows); }

tInfoPageHeader ListWindow::header() const {
    return {.upArrow = lastPage() != 0, .downArrow = lastPage() != 0};
}

u32 ListWindow::lastPage() const { return mCount == 0 ? 0 : (mCount - 1) / kRows; }

bool ListWindow::isHighlightInView() const {
    return mPosition >= first() && mPosition < first() + kRows;
}

} // namespace infotainment
