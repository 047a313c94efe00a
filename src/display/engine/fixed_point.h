// The engine's numbers: signed 32-bit fixed point with 14 fraction bits. Results are exact to the
// bit, since bounds, damage and drawing must all round alike; overflow wraps. Nothing here keeps
// state, so any thread may use it.
#pragma once

#include "platform/types.h"

using gfxQ14 = i32;

inline constexpr int kQ14Bits = 14;
inline constexpr gfxQ14 kQ14One = 1 << kQ14Bits;
inline constexpr gfxQ14 kQ14Half = kQ14One / 2;

constexpr gfxQ14 gfxToQ14(i32 whole) {
    return static_cast<gfxQ14>(static_cast<u32>(whole) << kQ14Bits);
}

// The sum of the terms, wrapping at 32 bits.
template <typename... Terms>
constexpr gfxQ14 gfxQ14Sum(Terms... terms) {
    return static_cast<gfxQ14>((static_cast<u32>(terms) + ...));
}

constexpr gfxQ14 gfxQ14Sub(gfxQ14 a, gfxQ14 b) {
    return static_cast<gfxQ14>(static_cast<u32>(a) - static_cast<u32>(b));
}

constexpr gfxQ14 gfxQ14Negate(gfxQ14 a) { return gfxQ14Sub(0, a); }

// The product, truncated towards zero. It equals the sum of the four partial products of the
// magnitudes split at bit 14, and costs one long multiply.
constexpr gfxQ14 gfxQ14Mul(gfxQ14 a, gfxQ14 b) { return static_cast<gfxQ14>(i64{a} * b / kQ14One); }

// 0 when either operand is 0.
gfxQ14 gfxQ14Div(gfxQ14 numerator, gfxQ14 divisor);

gfxQ14 gfxSinQ14(gfxQ14 degrees);
gfxQ14 gfxCosQ14(gfxQ14 degrees);
