/*
 * Checks the fixed-point arithmetic, the transforms built on it and the bounds derived from those,
 * without opening a display. In this format 16384 stands for one. Products and sines are also
 * compared with a second calculation, while the tables hold exact results, including those that
 * are a little off the mathematical value. A change in rounding therefore shows up here even when
 * it is too small to be seen on the screen.
 */
#include "display/engine/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

// The negation is done unsigned, because the lowest value has no positive counterpart in the
// signed type.
u32 magnitude(gfxQ14 value) { return value < 0 ? 0U - static_cast<u32>(value) : value; }

// The product from four partial products that each fit 32 bits.
gfxQ14 splitProduct(gfxQ14 a, gfxQ14 b) {
    const u32 aHigh = magnitude(a) >> 14;
    const u32 aLow = magnitude(a) & 0x3FFF;
    const u32 bHigh = magnitude(b) >> 14;
    const u32 bLow = magnitude(b) & 0x3FFF;
    // Only the product of the two low parts loses bits. The sum is unsigned, so a result that is
    // too large wraps instead of being undefined.
    const u32 sum = aHigh * bLow + aLow * bHigh + ((aLow * bLow) >> 14) + ((aHigh * bHigh) << 14);
    // The sign is applied after the bits are dropped, which rounds towards zero.
    return static_cast<gfxQ14>((a < 0) != (b < 0) ? 0U - sum : sum);
}

gfxQ14Point at(i32 x, i32 y) { return {gfxToQ14(x), gfxToQ14(y)}; }

gfxQ14Point mapped(const gfxTransform& m, gfxQ14Point point) {
    return gfxMatApplyPoint(m, point.x, point.y);
}

constexpr gfxTransform kDouble{.a = 2 * kQ14One, .d = 2 * kQ14One};
constexpr gfxTransform kShift = gfxTranslation(gfxToQ14(10), gfxToQ14(20));

TEST(FixedPoint, ProductEqualsTheSplitProductEvenWhenItWraps) {
    // A shift of the signed product would give -1 here instead of 0.
    EXPECT_EQ(gfxQ14Mul(-1, 1), 0);
    // This is -1.5 times 1.5, or -2.25, and 2.25 * 16384 is 36864.
    EXPECT_EQ(gfxQ14Mul(-24576, 24576), -36864);
    constexpr gfxQ14 kLowest = std::numeric_limits<gfxQ14>::min();
    EXPECT_EQ(gfxQ14Mul(kLowest, 12345), splitProduct(kLowest, 12345));

    std::mt19937 random(1);
    // The shift by 0 to 30 bits spreads the values over small and large sizes; without it nearly
    // all the products would wrap.
    const auto any = [&random] { return static_cast<gfxQ14>(random()) >> (random() % 31); };
    for (int round = 0; round < 100'000; ++round) {
        const gfxQ14 a = any();
        const gfxQ14 b = any();
        ASSERT_EQ(gfxQ14Mul(a, b), splitProduct(a, b)) << a << " * " << b;
    }
}

TEST(FixedPoint, Divides) {
    // The quotients are not always the nearest ones: 32 / 64 gives exactly half, 8192, but 50 /
    // 100 gives 8191. Division by zero gives zero.
    const struct {
        i32 numerator, divisor;
        gfxQ14 quotient;
    } cases[] = {{1, 3, 5461},
                 {-1, 3, -5461},
                 {1, 7, 2340},
                 {32, 64, 8192},
                 {50, 100, 8191},
                 {0, 3, 0},
                 {3, 0, 0},
                 {8192, 16384, 8192},
                 {1, -131072, 0},
                 {10000, 20000, 8192},
                 {30000, -20000, -24576}};
    for (const auto& c : cases) {
        EXPECT_EQ(gfxQ14Div(gfxToQ14(c.numerator), gfxToQ14(c.divisor)), c.quotient)
            << c.numerator << " / " << c.divisor;
    }
}

TEST(FixedPoint, SineAndCosine) {
    // The values are approximations and not symmetrical: the sine of 90 degrees is 16383 and that
    // of -90 is -16393.
    const struct {
        i32 degrees;
        gfxQ14 sine, cosine;
    } cases[] = {{0, 0, 16384},  {1, 285, 16381},  {30, 8191, 14189},
                 {90, 16383, 2}, {180, 4, -16383}, {-90, -16393, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(gfxSinQ14(gfxToQ14(c.degrees)), c.sine) << c.degrees;
        EXPECT_EQ(gfxCosQ14(gfxToQ14(c.degrees)), c.cosine) << c.degrees;
    }
    EXPECT_EQ(gfxSinQ14(gfxToQ14(360)), -8);
    for (int degrees = -360; degrees <= 360; ++degrees) {
        // An error of 16 is about a thousandth of one.
        const double exact = kQ14One * std::sin(degrees * std::numbers::pi / 180);
        EXPECT_NEAR(gfxSinQ14(gfxToQ14(degrees)), exact, 16) << degrees;
    }
}

TEST(Transforms, ComposeInTheirOrder) {
    gfxTransform shiftFirst = kDouble;
    gfxMatMultiply(shiftFirst, kShift);
    // The shift comes first: (1, 1) moves to (11, 21) and is then doubled.
    EXPECT_EQ(mapped(shiftFirst, at(1, 1)), at(22, 42));

    gfxTransform shiftLast = kDouble;
    gfxMatPostMultiply(shiftLast, kShift);
    // Here the point is doubled to (2, 2) before it is shifted.
    EXPECT_EQ(mapped(shiftLast, at(1, 1)), at(12, 22));

    gfxTransform about;
    gfxMatCopyComposeAbout(about, kDouble, {.rx = gfxToQ14(5), .ry = gfxToQ14(5)});
    EXPECT_EQ(mapped(about, at(5, 5)), at(5, 5));
    // The point is (1, 3) away from the pivot, which doubles to (2, 6).
    EXPECT_EQ(mapped(about, at(6, 8)), at(7, 11));
    EXPECT_EQ(about.rx, gfxToQ14(5));
}

TEST(Transforms, InverseUndoesARotationAndASingularOneHasNone) {
    gfxTransform m = kShift;
    gfxMatRotateAbout(m, gfxToQ14(90), at(10, 20));
    // The shift takes the point to (110, 20), 100 to the right of the pivot, and the quarter turn
    // takes it to 100 below.
    EXPECT_EQ(gfxMatApplyPointRounded(m, 100, 0), (gfxPoint{10, 120}));
    // A vector ignores the shift. The tolerance of a tenth of a pixel is for the inexact sine and
    // cosine.
    const gfxQ14Point back = gfxMatApplyInverseVector(m, 0, gfxToQ14(100));
    EXPECT_NEAR(back.x, gfxToQ14(100), kQ14One / 10);
    EXPECT_NEAR(back.y, 0, kQ14One / 10);
    gfxMatInvert(m);
    EXPECT_EQ(gfxMatApplyPointRounded(m, 10, 120), (gfxPoint{100, 0}));

    // With d at zero there is nothing to divide by: scale, shift and pivot come out as zero, and
    // only the angle is negated.
    gfxTransform flat{.a = kQ14One, .d = 0, .tx = 99, .ty = 99, .angle = 7, .rx = 5, .ry = 5};
    gfxMatInvert(flat);
    EXPECT_EQ(flat, (gfxTransform{.a = 0, .d = 0, .angle = -7}));
}

TEST(Transforms, InterpolationStepsRoundASingularMatrix) {
    gfxTransform m;
    gfxMatInterpolate(m, kQ14Half, {.a = -kQ14One, .tx = kQ14One});
    // Halfway between 1 and -1 the scale would be zero and the matrix could not be inverted, so a
    // tiny scale is left.
    EXPECT_EQ(m.a, 2);
    EXPECT_EQ(m.tx, kQ14Half - 1);
}

TEST(Transforms, OnlyAVisibleDistortionNeedsTheTexturePath) {
    EXPECT_FALSE(gfxMatNeedsTransform({.tx = 12345, .ty = -8192}, 400, 400));
    // Five per cent of ten pixels is half a pixel and does not count; the ten per cent below come
    // to about one pixel and do.
    EXPECT_FALSE(gfxMatNeedsTransform({.a = 17203, .d = 17203}, 10, 10));
    EXPECT_TRUE(gfxMatNeedsTransform({.a = 18022, .d = 18022}, 10, 10));
    // This shear moves a point ten pixels away by about 0.6 of a pixel.
    EXPECT_TRUE(gfxMatNeedsTransform({.c = 1000}, 1, 10));
}

TEST(Bounds, RoundOutwardsAndIncludeTheLineWidth) {
    EXPECT_EQ(gfxQ14RectToPixels({-1, -16384, -16384, 16385}), (gfxRect{-1, -1, 0, 2}));
    EXPECT_EQ(gfxQ14RectToPixels({8192, 0, 8192, 16384}), (gfxRect{0, 0, 1, 1}));
    EXPECT_EQ(gfxLineRectBounds({0, 0, 9, 9}, 1, kShift), (gfxRect{10, 20, 19, 29}));
    // Half the line width is added on each side: 10 - 2 is 8 and 19 + 2 is 21.
    EXPECT_EQ(gfxLineRectBounds({0, 0, 9, 9}, 4, kShift), (gfxRect{8, 18, 21, 31}));
    // Mirroring takes x = 0 to 50 and x = 9 to 41, so the corners have to be put back in order.
    EXPECT_EQ(gfxTransformRectBounds({.a = -kQ14One, .tx = gfxToQ14(50)}, {0, 0, 9, 9}),
              (gfxRect{41, 0, 50, 9}));
}

} // namespace
