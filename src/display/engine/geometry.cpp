#include "display/engine/geometry.h"

namespace {

// p q + r s
gfxQ14 sumOfProducts(gfxQ14 p, gfxQ14 q, gfxQ14 r, gfxQ14 s) {
    return gfxQ14Sum(gfxQ14Mul(p, q), gfxQ14Mul(r, s));
}

// p q - r s
gfxQ14 differenceOfProducts(gfxQ14 p, gfxQ14 q, gfxQ14 r, gfxQ14 s) {
    return gfxQ14Sub(gfxQ14Mul(p, q), gfxQ14Mul(r, s));
}

gfxQ14 determinantOf(const gfxTransform& m) { return differenceOfProducts(m.a, m.d, m.b, m.c); }

gfxQ14 between(gfxQ14 from, gfxQ14 to, gfxQ14 fraction) {
    return gfxQ14Sum(from, gfxQ14Mul(gfxQ14Sub(to, from), fraction));
}

gfxTransform between(const gfxTransform& m, const gfxTransform& n, gfxQ14 fraction) {
    return {between(m.a, n.a, fraction),         between(m.b, n.b, fraction),
            between(m.c, n.c, fraction),         between(m.d, n.d, fraction),
            between(m.tx, n.tx, fraction),       between(m.ty, n.ty, fraction),
            between(m.angle, n.angle, fraction), between(m.rx, n.rx, fraction),
            between(m.ry, n.ry, fraction)};
}

gfxTransform followedBy(const gfxTransform& first, const gfxTransform& second) {
    const gfxQ14Point xAxis = gfxMatApplyVector(second, first.a, first.b);
    const gfxQ14Point yAxis = gfxMatApplyVector(second, first.c, first.d);
    const gfxQ14Point origin = gfxMatApplyPoint(second, first.tx, first.ty);
    const gfxQ14Point reference = gfxMatApplyVector(second, first.rx, first.ry);
    return {.a = xAxis.x,
            .b = xAxis.y,
            .c = yAxis.x,
            .d = yAxis.y,
            .tx = origin.x,
            .ty = origin.y,
            .angle = gfxQ14Sum(first.angle, second.angle),
            .rx = gfxQ14Sum(reference.x, second.rx),
            .ry = gfxQ14Sum(reference.y, second.ry)};
}

gfxPoint roundedHalfUp(gfxQ14Point point) {
    return {static_cast<i16>(gfxQ14Sum(point.x, kQ14Half) >> kQ14Bits),
            static_cast<i16>(gfxQ14Sum(point.y, kQ14Half) >> kQ14Bits)};
}

i16 pixelBelow(gfxQ14 value) { return static_cast<i16>(value >> kQ14Bits); }

// A negative value goes up to the next pixel even when it is whole.
i16 pixelAbove(gfxQ14 value) {
    const bool goesUp = value < 0 || value % kQ14One != 0;
    return static_cast<i16>((value >> kQ14Bits) + (goesUp ? 1 : 0));
}

} // namespace

void gfxMatTranslate(gfxTransform& m, gfxQ14 dx, gfxQ14 dy) {
    m.tx = gfxQ14Sum(m.tx, dx);
    m.ty = gfxQ14Sum(m.ty, dy);
    m.rx = gfxQ14Sum(m.rx, dx);
    m.ry = gfxQ14Sum(m.ry, dy);
}

void gfxMatRotate(gfxTransform& m, gfxQ14 degrees) {
    const gfxQ14 cosine = gfxCosQ14(degrees);
    const gfxQ14 sine = gfxSinQ14(degrees);
    const auto turn = [=](gfxQ14& x, gfxQ14& y) {
        const gfxQ14 turnedX = differenceOfProducts(x, cosine, y, sine);
        y = sumOfProducts(x, sine, y, cosine);
        x = turnedX;
    };
    turn(m.a, m.b);
    turn(m.c, m.d);
    turn(m.tx, m.ty);
    m.angle = gfxQ14Sum(m.angle, degrees);
}

void gfxMatRotateAbout(gfxTransform& m, gfxQ14 degrees, gfxQ14Point centre) {
    gfxMatTranslate(m, gfxQ14Negate(centre.x), gfxQ14Negate(centre.y));
    gfxMatRotate(m, degrees);
    gfxMatTranslate(m, centre.x, centre.y);
}

void gfxMatMultiply(gfxTransform& m, const gfxTransform& n) { m = followedBy(n, m); }

void gfxMatPostMultiply(gfxTransform& m, const gfxTransform& n) { m = followedBy(m, n); }

void gfxMatComposeAbout(gfxTransform& m, const gfxTransform& n) {
    const gfxQ14Point reference{m.rx, m.ry};
    gfxMatTranslate(m, gfxQ14Negate(reference.x), gfxQ14Negate(reference.y));
    gfxMatPostMultiply(m, n);
    gfxMatTranslate(m, reference.x, reference.y);
}

void gfxMatCopyComposeAbout(gfxTransform& m, const gfxTransform& n, const gfxTransform& source) {
    m = source;
    gfxMatComposeAbout(m, n);
}

void gfxMatInterpolate(gfxTransform& m, gfxQ14 fraction, const gfxTransform& n) {
    const gfxTransform result = between(m, n, fraction);
    const gfxQ14 neighbour = fraction >= 2 ? fraction - 1 : fraction + 1;
    m = determinantOf(result) != 0 ? result : between(m, n, neighbour);
}

void gfxMatInvert(gfxTransform& m) {
    const auto over = [determinant = determinantOf(m)](gfxQ14 value) {
        return gfxQ14Div(value, determinant);
    };
    m = {.a = over(m.d),
         .b = over(gfxQ14Negate(m.b)),
         .c = over(gfxQ14Negate(m.c)),
         .d = over(m.a),
         .tx = over(differenceOfProducts(m.c, m.ty, m.d, m.tx)),
         .ty = over(differenceOfProducts(m.b, m.tx, m.a, m.ty)),
         .angle = gfxQ14Negate(m.angle),
         .rx = over(differenceOfProducts(m.c, m.ry, m.d, m.rx)),
         .ry = over(differenceOfProducts(m.b, m.rx, m.a, m.ry))};
}

gfxQ14Point gfxMatApplyPoint(const gfxTransform& m, gfxQ14 x, gfxQ14 y) {
    const gfxQ14Point vector = gfxMatApplyVector(m, x, y);
    return {gfxQ14Sum(vector.x, m.tx), gfxQ14Sum(vector.y, m.ty)};
}

gfxPoint gfxMatApplyPointRounded(const gfxTransform& m, i32 x, i32 y) {
    return roundedHalfUp(gfxMatApplyPoint(m, gfxToQ14(x), gfxToQ14(y)));
}

gfxQ14Point gfxMatApplyVector(const gfxTransform& m, gfxQ14 x, gfxQ14 y) {
    return {sumOfProducts(x, m.a, y, m.c), sumOfProducts(x, m.b, y, m.d)};
}

gfxPoint gfxMatApplyVectorRounded(const gfxTransform& m, i32 x, i32 y) {
    return roundedHalfUp(gfxMatApplyVector(m, gfxToQ14(x), gfxToQ14(y)));
}

gfxQ14Point gfxMatApplyInverseVector(const gfxTransform& m, gfxQ14 x, gfxQ14 y) {
    const gfxQ14 determinant = determinantOf(m);
    const gfxQ14 u = gfxQ14Div(x, determinant);
    const gfxQ14 v = gfxQ14Div(y, determinant);
    return {differenceOfProducts(u, m.d, v, m.c), differenceOfProducts(v, m.a, u, m.b)};
}

bool gfxMatNeedsTransform(const gfxTransform& m, i32 width, i32 height) {
    const auto strays = [&m](gfxQ14Point edge) {
        const gfxQ14Point mapped = gfxMatApplyVector(m, edge.x, edge.y);
        const auto tooFar = [](gfxQ14 by) { return by < -kQ14Half || by >= kQ14Half; };
        return tooFar(gfxQ14Sub(mapped.x, edge.x)) || tooFar(gfxQ14Sub(mapped.y, edge.y));
    };
    return strays({gfxToQ14(width), 0}) || strays({0, gfxToQ14(height)});
}

gfxExtent gfxRectToExtent(const gfxRect& rect) {
    return {gfxToQ14(rect.x0), gfxToQ14(rect.y0), gfxToQ14(rect.x1), gfxToQ14(rect.y1)};
}

gfxRect gfxQ14RectToPixels(const gfxExtent& extent) {
    return {pixelBelow(extent.x0), pixelBelow(extent.y0), pixelAbove(extent.x1),
            pixelAbove(extent.y1)};
}

gfxExtent gfxTransformExtent(const gfxTransform& m, const gfxExtent& box) {
    const auto corner = [&m](gfxQ14 x, gfxQ14 y) {
        const gfxQ14Point point = gfxMatApplyPoint(m, x, y);
        return gfxExtent{point.x, point.y, point.x, point.y};
    };
    return gfxUnion(gfxUnion(corner(box.x0, box.y0), corner(box.x1, box.y0)),
                    gfxUnion(corner(box.x1, box.y1), corner(box.x0, box.y1)));
}

gfxRect gfxTransformRectBounds(const gfxTransform& m, const gfxRect& rect) {
    return gfxQ14RectToPixels(gfxTransformExtent(m, gfxRectToExtent(rect)));
}

gfxExtent gfxLineRectExtent(const gfxRect& rect, i16 lineWidth, const gfxTransform& m) {
    const gfxExtent extent = gfxTransformExtent(m, gfxRectToExtent(rect));
    const gfxQ14 margin = lineWidth < 2 ? 0 : lineWidth * kQ14Half;
    return {gfxQ14Sub(extent.x0, margin), gfxQ14Sub(extent.y0, margin),
            gfxQ14Sum(extent.x1, margin), gfxQ14Sum(extent.y1, margin)};
}

gfxRect gfxLineRectBounds(const gfxRect& rect, i16 lineWidth, const gfxTransform& m) {
    return gfxQ14RectToPixels(gfxLineRectExtent(rect, lineWidth, m));
}
