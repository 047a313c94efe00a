/*
 * Turns rectangles, polygons and polylines from object coordinates into device points, sets the
 * context's fill or line attributes and passes the points to the emitters. Each drawing call ends
 * with gfxDrawDone. Paths are built in one shared static buffer, so a path must be emitted before
 * the next one is built.
 */
#include "display/engine/device/shapes.h"

#include "display/engine/device/attributes.h"
#include "display/engine/device/emitters.h"
#include "display/engine/display.h"

#include <array>

namespace {

std::array<gfxPoint, kMaxShapePoints> hmi_gfxDrawPts;

// Places the point by the world transform, then flips y, because device rows count downwards. With
// top at 479, a placed y of 10 becomes row 469.
gfxPoint toDevice(gfxPoint point, const gfxTransform& world, i16 top) {
    const gfxPoint placed = gfxMatApplyPointRounded(world, point.x, point.y);
    return {placed.x, static_cast<i16>(top - placed.y)};
}

// The result lies in hmi_gfxDrawPts.
std::span<const gfxPoint> devicePath(std::span<const gfxPoint> points, bool closed,
                                     const gfxTransform& world, i16 top) {
    // A closed path stops at one point below the capacity, which leaves room for the closing
    // point: at most 5 corners and the repeated first.
    std::size_t count = std::min(points.size(), closed ? kMaxShapePoints - 1 : kMaxShapePoints);
    for (std::size_t i = 0; i < count; ++i) {
        hmi_gfxDrawPts[i] = toDevice(points[i], world, top);
    }
    // The ends are compared after rounding to device points. Three distinct points become four,
    // while a path that already ends where it began gets no extra point.
    if (closed && count >= 2 && hmi_gfxDrawPts[count - 1] != hmi_gfxDrawPts[0]) {
        hmi_gfxDrawPts[count++] = hmi_gfxDrawPts[0];
    }
    return std::span(hmi_gfxDrawPts).first(count);
}

void setShapeAttributes(const gfxLayerDevice& device, tEglGC& gc,
                        const gfxDrawAttributes& attributes, bool filled, i16 top) {
    if (filled) {
        gfxSetFillAttributes(device, gc, attributes, top);
    } else {
        gfxSetLineAttributes(device, gc, attributes, top);
    }
}

void drawClosedShape(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                     std::span<const gfxPoint> points, bool filled, const gfxTransform& world) {
    const i16 top = gfx::topOfDisplay();
    setShapeAttributes(device, gc, attributes, filled, top);
    gfxEmitPolygon(gc, devicePath(points, true, world, top), filled);
    gfxDrawDone();
}

} // namespace

void gfxDrawRect(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                 const gfxRect& rect, bool filled, const gfxTransform& world) {
    const gfxPoint corners[] = {
        {rect.x0, rect.y0}, {rect.x1, rect.y0}, {rect.x1, rect.y1}, {rect.x0, rect.y1}};
    // Only an upright or quarter-turned world keeps the edges parallel to the axes, so that two
    // opposite corners are enough. Under other transforms all four corners go through the polygon
    // path.
    if (!gfxMatIsUpright(world) && !gfxMatIsQuarterTurn(world)) {
        const auto draw = filled ? gfxFillPolygon : gfxDrawPolygon;
        draw(device, gc, attributes, std::span(corners), world);
        return;
    }
    const i16 top = gfx::topOfDisplay();
    const gfxPoint p = toDevice(corners[0], world, top);
    const gfxPoint q = toDevice(corners[2], world, top);
    setShapeAttributes(device, gc, attributes, filled, top);
    // The flip of y, and a turn, can leave either corner with the smaller coordinates, and the
    // union puts them in order. With top 479 and no transform, (10, 20) and (50, 60) become (10,
    // 459) and (50, 419), which gives the rectangle 10, 419, 50, 459.
    gfxEmitRect(gc, gfxUnion(gfxRect{p.x, p.y, p.x, p.y}, gfxRect{q.x, q.y, q.x, q.y}), filled);
    gfxDrawDone();
}

void gfxFillPolygon(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                    std::span<const gfxPoint> points, const gfxTransform& world) {
    drawClosedShape(device, gc, attributes, points, true, world);
}

void gfxDrawPolygon(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                    std::span<const gfxPoint> points, const gfxTransform& world) {
    drawClosedShape(device, gc, attributes, points, false, world);
}

void gfxDrawPolyline(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                     std::span<const gfxPoint> points, const gfxTransform& world) {
    const i16 top = gfx::topOfDisplay();
    const std::span<const gfxPoint> path = devicePath(points, false, world, top);
    gfxSetLineAttributes(device, gc, attributes, top);
    if (path.size() == 2) {
        gfxEmitLine(gc, path[0], path[1]);
    } else {
        gfxEmitPolyline(gc, path);
    }
    gfxDrawDone();
}

void gfxFillBackground(const gfxLayerDevice& device, tEglGC& gc, u32 colour, const gfxRect& area) {
    const i16 top = gfx::topOfDisplay();
    // Brush, pattern, font and opacity keep their unset defaults. The clip must be given, since
    // its default is an all-zero rectangle.
    gfxSetFillAttributes(device, gc, {.fg = colour, .clip = gfxGetClipBounds()}, top);
    gfxEmitRect(gc, gfx::toDevice(area, top), true);
    gfxDrawDone();
}
