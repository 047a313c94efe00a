/*
 * Gathers the pixel rows of one line. begin() sets pen and clip box and drops the old rows, the
 * add functions append clipped rows that may overlap, and finish() sorts and merges them in place.
 */
#include "sim/board/display/geometry.h"

#include <array>
#include <tuple>

namespace sim {

void Stroke::begin(int width, const Box& clip) {
    mWidth = width;
    mClip = clip;
    mRows.clear();
}

void Stroke::addThin(PixelPosition from, PixelPosition to) {
    // At least 1, so that a line of no length avoids a division by zero and still leaves one pen
    // mark.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    const auto along = [&](int start, int end, int step) {
        // Halves round up: from (0,0) to (4,2) the y offsets 0, 0.5, 1, 1.5, 2 become 0, 1, 1, 2,
        // 2.
        const double offset = static_cast<double>(end - start) * step / steps;
        return start + static_cast<int>(std::floor(offset + 0.5)) - mWidth / 2;
    };
    for (int step = 0; step <= steps; ++step) {
        const int x = along(from.x, to.x, step);
        const int y = along(from.y, to.y, step);
        const Box pen = Box{x, y, x + mWidth, y + mWidth}.within(mClip);
        for (int row = pen.top; row < pen.bottom && !pen.empty(); ++row) {
            mRows.push_back({pen.left, row, pen.right, row + 1});
        }
    }
}

void Stroke::addWide(PixelPosition from, PixelPosition to, double overhang) {
    const Point start = from.centre();
    const Point end = to.centre();
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    // Without a length there is no direction, so a horizontal one stands in.
    const Point unit =
        length > 0 ? Point{(end.x - start.x) / length, (end.y - start.y) / length} : Point{1, 0};
    const double half = mWidth / 2.0;
    const auto corner = [&](Point base, double ahead, double aside) {
        return Point{base.x + unit.x * ahead - unit.y * aside,
                     base.y + unit.y * ahead + unit.x * aside};
    };
    const std::array corners{corner(start, -overhang, half), corner(end, overhang, half),
                             corner(end, overhang, -half), corner(start, -overhang, -half)};
    forEachRow(corners, mClip, [&](const Box& row) { mRows.push_back(row); });
}

std::span<const Box> Stroke::finish() {
    std::ranges::sort(mRows, {}, [](const Box& row) { return std::tuple(row.top, row.left); });
    std::size_t kept = 0;
    for (const Box& row : mRows) {
        Box* const last = kept > 0 ? &mRows[kept - 1] : nullptr;
        // Touching rows merge too: 2 to 5 and 5 to 9 become 2 to 9. The write index cannot pass
        // the read position, so no unread row is lost.
        if (last != nullptr && last->top == row.top && last->right >= row.left) {
            last->right = std::max(last->right, row.right);
        } else {
            mRows[kept++] = row;
        }
    }
    return std::span(mRows).first(kept);
}

} // namespace sim
