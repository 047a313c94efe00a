#include "display/engine/fixed_point.h"

#include <array>
#include <numbers>

namespace {

constexpr i32 kStepsPerTurn = 256;
constexpr i32 kQuarterTurn = kStepsPerTurn / 4;
constexpr gfxQ14 kStepsPerDegree = 11650;

// Taylor series, for angles from 0 to a quarter turn.
consteval double sineOf(double radians) {
    constexpr int kLastPower = 21;
    double term = radians;
    double sum = radians;
    for (int power = 3; power <= kLastPower; power += 2) {
        term *= -radians * radians / (power * (power - 1));
        sum += term;
    }
    return sum;
}

// A turn and a quarter, so that the cosine can read a quarter turn further on.
consteval auto makeSineTable() {
    constexpr i32 kHalfTurn = kStepsPerTurn / 2;
    std::array<gfxQ14, kStepsPerTurn + kQuarterTurn> table{};
    for (i32 step = 0; step < std::ssize(table); ++step) {
        const i32 inHalf = step % kHalfTurn;
        const i32 folded = inHalf <= kQuarterTurn ? inHalf : kHalfTurn - inHalf;
        const double twice = 2 * kQ14One * sineOf(folded * std::numbers::pi / kHalfTurn);
        const gfxQ14 rounded = (static_cast<gfxQ14>(twice) + 1) / 2;
        table[step] = step % kStepsPerTurn < kHalfTurn ? rounded : -rounded;
    }
    return table;
}

constexpr auto g_SineAndCosineTable = makeSineTable();

gfxQ14 readSineTable(gfxQ14 degrees, i32 firstEntry) {
    const gfxQ14 position = gfxQ14Mul(degrees, kStepsPerDegree);
    const i32 step = (position >> kQ14Bits) + (position < 0 ? 1 : 0);
    const gfxQ14 fraction = position - gfxToQ14(step);
    const gfxQ14 here = g_SineAndCosineTable[firstEntry + (step & (kStepsPerTurn - 1))];
    const gfxQ14 next = g_SineAndCosineTable[firstEntry + ((step + 1) & (kStepsPerTurn - 1))];
    return here + gfxQ14Mul(fraction, next - here);
}

gfxQ14 magnitudeOf(gfxQ14 value) { return value < 0 ? gfxQ14Negate(value) : value; }

// Unlike gfxQ14Mul, this wraps before it shifts and rounds downwards.
gfxQ14 shortProduct(gfxQ14 a, gfxQ14 b) {
    return static_cast<gfxQ14>(static_cast<u32>(a) * static_cast<u32>(b)) >> kQ14Bits;
}

} // namespace

// Multiplies by the truncated reciprocal, whose relative error is e, and then by (1 + e)(1 + e^2)
// (1 + e^4)..., which converges to 1 / (1 - e).
gfxQ14 gfxQ14Div(gfxQ14 numerator, gfxQ14 divisor) {
    if (numerator == 0 || divisor == 0) {
        return 0;
    }
    const gfxQ14 reciprocal = gfxToQ14(kQ14One) / magnitudeOf(divisor);
    if (reciprocal == 0) {
        // The reciprocal of a divisor above 16384.0 is too small to be represented.
        return static_cast<gfxQ14>(i64{numerator} * kQ14One / divisor);
    }
    gfxQ14 quotient = gfxQ14Mul(magnitudeOf(numerator), reciprocal);
    for (gfxQ14 error = kQ14One - gfxQ14Mul(magnitudeOf(divisor), reciprocal); error != 0;
         error = shortProduct(error, error)) {
        quotient = gfxQ14Sum(quotient, shortProduct(quotient, error));
    }
    return (numerator < 0) != (divisor < 0) ? gfxQ14Negate(quotient) : quotient;
}

gfxQ14 gfxSinQ14(gfxQ14 degrees) { return readSineTable(degrees, 0); }

gfxQ14 gfxCosQ14(gfxQ14 degrees) { return readSineTable(degrees, kQuarterTurn); }
