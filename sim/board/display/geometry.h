// Turns the drawing unit's shapes into horizontal runs of pixels. Pixel (x, y) is the unit square
// whose top-left corner is the point (x, y); it belongs to a shape that covers its centre. Shapes
// that share an edge share no pixel and leave none out, and clipping never moves a pixel. Nothing
// here keeps state, so any thread may use it.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace sim {

// The right and bottom edges are excluded.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return left >= right || top >= bottom; }

    Box within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

struct Point {
    double x = 0;
    double y = 0;
};

struct PixelPosition {
    int x = 0;
    int y = 0;

    Point centre() const { return {x + 0.5, y + 0.5}; }
};

// The first pixel whose centre is not before the coordinate.
inline int firstPixelFrom(double coordinate) {
    return static_cast<int>(std::ceil(coordinate - 0.5));
}

// Calls visit(box) with each row of a convex polygon that lies inside the clip box.
template <typename Visit>
void forEachRow(std::span<const Point> corners, const Box& clip, Visit visit) {
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &Point::y);
    const int end = std::min(firstPixelFrom(lowest.y), clip.bottom);
    for (int y = std::max(firstPixelFrom(highest.y), clip.top); y < end; ++y) {
        const double centre = y + 0.5;
        double left = std::numeric_limits<double>::max();
        double right = std::numeric_limits<double>::lowest();
        Point previous = corners.back();
        for (const Point& corner : corners) {
            const auto [upper, lower] = std::ranges::minmax(previous, corner, {}, &Point::y);
            if (upper.y <= centre && centre < lower.y) {
                const double x =
                    upper.x + (centre - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            previous = corner;
        }
        if (left < right) {
            const Box row = Box{firstPixelFrom(left), y, firstPixelFrom(right), y + 1}.within(clip);
            if (!row.empty()) {
                visit(row);
            }
        }
    }
}

// Collects the segments of one line, so that a translucent line is not drawn twice where they meet.
class Stroke {
public:
    void begin(int width, const Box& clip);

    // A square pen, dragged from pixel to pixel.
    void addThin(PixelPosition from, PixelPosition to);

    // A rectangle along the segment that reaches `overhang` beyond the centre of each end.
    void addWide(PixelPosition from, PixelPosition to, double overhang);

    // Rows that do not overlap; valid until the next begin().
    std::span<const Box> finish();

private:
    int mWidth = 1;
    Box mClip;
    std::vector<Box> mRows;
};

} // namespace sim
