// Transforms, points and rectangles in the engine's fixed point. Nothing here keeps state.
#pragma once

#include "display/engine/fixed_point.h"
#include "display/target/damage_list.h"

#include <algorithm>
#include <optional>

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct gfxTransform {
    gfxQ14 a = kQ14One;
    gfxQ14 b = 0;
    gfxQ14 c = 0;
    gfxQ14 d = kQ14One;
    gfxQ14 tx = 0;
    gfxQ14 ty = 0;
    gfxQ14 angle = 0; // accumulated rotation in degrees, anticlockwise
    gfxQ14 rx = 0;    // reference point, which moves with the translation
    gfxQ14 ry = 0;

    friend constexpr bool operator==(const gfxTransform&, const gfxTransform&) = default;
};

struct gfxPoint {
    i16 x = 0;
    i16 y = 0;

    friend constexpr bool operator==(const gfxPoint&, const gfxPoint&) = default;
};

struct gfxQ14Point {
    gfxQ14 x = 0;
    gfxQ14 y = 0;

    friend constexpr bool operator==(const gfxQ14Point&, const gfxQ14Point&) = default;
};

// The exact extent of a shape, before it is rounded outwards to pixels.
struct gfxExtent {
    gfxQ14 x0 = 0;
    gfxQ14 y0 = 0;
    gfxQ14 x1 = 0;
    gfxQ14 y1 = 0;

    friend constexpr bool operator==(const gfxExtent&, const gfxExtent&) = default;
};

constexpr gfxTransform gfxTranslation(gfxQ14 dx, gfxQ14 dy) {
    return {.tx = dx, .ty = dy, .rx = dx, .ry = dy};
}

// Either may also scale and mirror.
constexpr bool gfxMatIsUpright(const gfxTransform& m) { return m.b == 0 && m.c == 0; }
constexpr bool gfxMatIsQuarterTurn(const gfxTransform& m) { return m.a == 0 && m.d == 0; }

void gfxMatTranslate(gfxTransform& m, gfxQ14 dx, gfxQ14 dy);
// Turns the output of m about the origin.
void gfxMatRotate(gfxTransform& m, gfxQ14 degrees);
void gfxMatRotateAbout(gfxTransform& m, gfxQ14 degrees, gfxQ14Point centre);
// m becomes n followed by m.
void gfxMatMultiply(gfxTransform& m, const gfxTransform& n);
// m becomes m followed by n.
void gfxMatPostMultiply(gfxTransform& m, const gfxTransform& n);
// m becomes m followed by n about m's reference point.
void gfxMatComposeAbout(gfxTransform& m, const gfxTransform& n);
void gfxMatCopyComposeAbout(gfxTransform& m, const gfxTransform& n, const gfxTransform& source);
// Moves m towards n by the fraction, stepping round a singular result.
void gfxMatInterpolate(gfxTransform& m, gfxQ14 fraction, const gfxTransform& n);
void gfxMatInvert(gfxTransform& m);

gfxQ14Point gfxMatApplyPoint(const gfxTransform& m, gfxQ14 x, gfxQ14 y);
gfxPoint gfxMatApplyPointRounded(const gfxTransform& m, i32 x, i32 y);
// The vector forms leave the translation out.
gfxQ14Point gfxMatApplyVector(const gfxTransform& m, gfxQ14 x, gfxQ14 y);
gfxPoint gfxMatApplyVectorRounded(const gfxTransform& m, i32 x, i32 y);
gfxQ14Point gfxMatApplyInverseVector(const gfxTransform& m, gfxQ14 x, gfxQ14 y);

// False when m only shifts a box of this size, to within half a pixel, so that a blit will do.
bool gfxMatNeedsTransform(const gfxTransform& m, i32 width, i32 height);

gfxExtent gfxRectToExtent(const gfxRect& rect);
// Rounds outwards.
gfxRect gfxQ14RectToPixels(const gfxExtent& extent);

gfxExtent gfxTransformExtent(const gfxTransform& m, const gfxExtent& box);
gfxRect gfxTransformRectBounds(const gfxTransform& m, const gfxRect& rect);
// The same for a rectangle whose outline is stroked.
gfxExtent gfxLineRectExtent(const gfxRect& rect, i16 lineWidth, const gfxTransform& m);
gfxRect gfxLineRectBounds(const gfxRect& rect, i16 lineWidth, const gfxTransform& m);

// Up to this width the controller draws a stroke segment by segment, and beyond it as one path.
inline constexpr i16 kWidestThinLine = 3;

// The line width to give gfxLineRectBounds for a rectangle object. A wide outline is drawn outside
// the rectangle and not along it, so it reaches as far as a broader line would.
constexpr i16 gfxOutlineBreadth(i16 lineWidth) {
    return lineWidth <= kWidestThinLine ? lineWidth : static_cast<i16>(2 * lineWidth - 1);
}

constexpr bool gfxRectsOverlap(const gfxRect& r, const gfxRect& s) {
    return r.x0 <= s.x1 && s.x0 <= r.x1 && r.y0 <= s.y1 && s.y0 <= r.y1;
}

constexpr std::optional<gfxRect> gfxIntersectRect(const gfxRect& r, const gfxRect& s) {
    if (!gfxRectsOverlap(r, s)) {
        return std::nullopt;
    }
    return gfxRect{std::max(r.x0, s.x0), std::max(r.y0, s.y0), std::min(r.x1, s.x1),
                   std::min(r.y1, s.y1)};
}

// The smallest rectangle or extent that holds both.
template <typename Box>
constexpr Box gfxUnion(const Box& r, const Box& s) {
    return {std::min(r.x0, s.x0), std::min(r.y0, s.y0), std::max(r.x1, s.x1), std::max(r.y1, s.y1)};
}

// An object with nothing to show has a point for its bounds.
constexpr bool gfxRectIsPoint(const gfxRect& r) { return r.x0 == r.x1 && r.y0 == r.y1; }
