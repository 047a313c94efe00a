/*
 * Turns shapes into display list packets in three stages: decide whether anything would show,
 * write the state that the shape depends on, then write its geometry. State has to come first
 * because the list is worked through in order. Outlines of rectangles and polygons end up as
 * polylines and so share the stroke path, while fills have paths of their own. The stages stop at
 * the first failure, and state already written then stays in the list.
 */
#include "display/engine/device/emitters.h"

#include "display/target/egl.h"

#include <array>

namespace {

namespace dl = EglDisplayList;

// Three corners and the first one again, since polygons come in closed.
constexpr std::size_t kPointsOfTriangle = 4;

bool isWide(const tEglGC& gc) { return gc.lineWidthMinusOne >= kWidestThinLine; }
bool isOpaque(const tEglGC& gc) { return gc.alpha == gfx::kFullAlpha; }
bool strokeShows(const tEglGC& gc) { return gc.alpha != 0 && gc.penColour != kNoColour; }
bool fillShows(const tEglGC& gc) { return gc.alpha != 0 && gc.fillColour != kNoColour; }

u32 packed(gfxPoint point) { return dl::xy16(point.x, point.y); }

// Fills one reservation in the list, so that a packet of any length is there whole or not at all.
class Packet {
public:
    // The count must equal the number of words that the add calls write, since add itself checks
    // no limit. When the list has no room the pointer is null, add does nothing and the result is
    // -1.
    Packet(tEglGC& gc, std::size_t words)
        : mNext(egl_ListReserve(gc.list, static_cast<u32>(words))) {}

    void add(std::initializer_list<u32> words) {
        if (mNext != nullptr) {
            mNext = std::copy(words.begin(), words.end(), mNext);
        }
    }
    int result() const { return mNext != nullptr ? 0 : -1; }

private:
    u32* mNext;
};

int emitSegments(tEglGC& gc, std::span<const gfxPoint> points) {
    // Each segment takes 4 words, so 3 points need 8. There must be at least 2 points, which
    // emitStroke sees to; with none, the subtraction would wrap.
    Packet packet(gc, 4 * (points.size() - 1));
    for (std::size_t i = 1; i < points.size(); ++i) {
        packet.add({dl::kThinLine, packed(points[i - 1]), dl::kThinLineTo, packed(points[i])});
    }
    return packet.result();
}

int emitPath(tEglGC& gc, u32 opcode, std::span<const gfxPoint> points) {
    // Two words a point plus the opcode and the end marker: 5 points need 12.
    Packet packet(gc, 2 * points.size() + 2);
    packet.add({opcode});
    for (const gfxPoint point : points) {
        packet.add({dl::kVertex, packed(point)});
    }
    packet.add({dl::kWideLineEnd});
    return packet.result();
}

int emitStroke(tEglGC& gc, u32 wideOpcode, std::span<const gfxPoint> points) {
    // Visibility is tested before the layer, so an invisible stroke succeeds even without one. The
    // point count is tested before any state is written, so a stroke with no length leaves the
    // list alone.
    if (!strokeShows(gc)) {
        return 0;
    }
    if (gc.target == nullptr) {
        return -1;
    }
    if (points.size() < 2) {
        return 0;
    }
    if (gfxEmitLineState(gc) != 0) {
        return -1;
    }
    return isWide(gc) ? emitPath(gc, wideOpcode, points) : emitSegments(gc, points);
}

int emitFan(tEglGC& gc, std::span<const gfxPoint> corners) {
    // Corner 0 is common to all the triangles, and each further pair of neighbours adds one. Four
    // corners give the pairs 1-2 and 2-3, in 2 + 4 * 2 = 10 words.
    Packet packet(gc, 2 + 4 * (corners.size() - 2));
    packet.add({dl::kFan, packed(corners[0])});
    for (std::size_t i = 2; i < corners.size(); ++i) {
        packet.add({dl::kFanEdgeFrom, packed(corners[i - 1]), dl::kFanEdgeTo, packed(corners[i])});
    }
    return packet.result();
}

int emitOutline(tEglGC& gc, const gfxRect& rect) {
    // A wide outline moves outwards by half its width: with lineWidthMinusOne at 4, a rectangle
    // from 10 to 20 is traced from 8 to 22. A thin one runs along the edge itself.
    const i32 outset = isWide(gc) ? gc.lineWidthMinusOne / 2 : 0;
    const auto x0 = static_cast<i16>(rect.x0 - outset);
    const auto y0 = static_cast<i16>(rect.y0 - outset);
    const auto x1 = static_cast<i16>(rect.x1 + outset);
    const auto y1 = static_cast<i16>(rect.y1 + outset);
    const gfxPoint path[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    return gfxEmitPolyline(gc, path);
}

int emitFill(tEglGC& gc, const gfxRect& rect) {
    // The rectangle is cut to the clip here, which is why the clip can be switched off below. If
    // nothing is left, the fill succeeds without a packet.
    const std::optional<gfxRect> area = gfxIntersectRect(rect, gc.clip);
    if (!area || !fillShows(gc)) {
        return 0;
    }
    if (egl_EmitSurface(gc) != 0 || egl_EmitClipOff() != 0 || egl_EmitFgColor(gc.fillColour) != 0) {
        return -1;
    }
    // Both edges belong to the rectangle, so 10 to 19 is 10 pixels wide.
    const i32 width = area->x1 - area->x0 + 1;
    const i32 height = area->y1 - area->y0 + 1;
    if (isOpaque(gc)) {
        return egl_Emit({dl::kFill, dl::xy16(area->x0, area->y0), dl::wh12(width, height)});
    }
    if (egl_EmitBlendMode(dl::kBlendTranslucent) != 0) {
        return -1;
    }
    const u32 left = dl::fx(area->x0);
    // The right edge is given as one past the last column: an area that ends at 19 gets 20.
    return egl_Emit({dl::kRectangle, dl::fx(area->y0), left, 0, left, 0, dl::fx(area->x1 + 1), 0, 0,
                     dl::fx(height)});
}

} // namespace

int gfxEmitLineState(tEglGC& gc) {
    if (egl_EmitSurface(gc) != 0 || egl_EmitClipRect(gc) != 0 ||
        egl_EmitFgColor(gc.penColour) != 0) {
        return -1;
    }
    // A wide line takes its colour from this packet as well as from the foreground colour above.
    if (isWide(gc) && egl_Emit({dl::kWideLinePen, static_cast<gfx::Pixel>(gc.penColour)}) != 0) {
        return -1;
    }
    return egl_EmitLineMode(dl::lineMode(gc.lineWidthMinusOne, !isOpaque(gc)));
}

int gfxEmitLine(tEglGC& gc, gfxPoint from, gfxPoint to) {
    const std::array ends{from, to};
    // Equal ends are passed on as a single point, which emitStroke accepts without drawing.
    return emitStroke(gc, dl::kWideLine, std::span(ends).first(from == to ? 1 : 2));
}

int gfxEmitPolyline(tEglGC& gc, std::span<const gfxPoint> points) {
    return emitStroke(gc, dl::kWidePolyline, points);
}

int gfxEmitPolygon(tEglGC& gc, std::span<const gfxPoint> points, bool filled) {
    if (!filled) {
        return gfxEmitPolyline(gc, points);
    }
    if (!fillShows(gc)) {
        return 0;
    }
    // Too few points are an error for a fill, whereas an outline with fewer than two just draws
    // nothing.
    if (gc.target == nullptr || points.size() < kPointsOfTriangle) {
        return -1;
    }
    if (egl_EmitFgColor(gc.fillColour) != 0 ||
        egl_EmitBlendMode(isOpaque(gc) ? dl::kBlendOpaque : dl::kBlendTranslucent) != 0 ||
        egl_EmitSurface(gc) != 0 || egl_EmitClipRect(gc) != 0) {
        return -1;
    }
    // The fan closes itself, so the repeated last point is dropped: 5 points become 4 corners.
    return emitFan(gc, points.first(points.size() - 1));
}

int gfxEmitRect(tEglGC& gc, const gfxRect& rect, bool filled) {
    if (gc.alpha == 0) {
        return 0;
    }
    if (gc.target == nullptr) {
        return -1;
    }
    return filled ? emitFill(gc, rect) : emitOutline(gc, rect);
}
