// The font engine's 16.16 fixed point. Nothing here keeps state, so any thread may use it.
#pragma once

#include "platform/types.h"

using FontFixed = i32;

inline constexpr FontFixed kFontFixedOne = 0x10000;

constexpr FontFixed toFontFixed(int value) {
    return static_cast<FontFixed>(static_cast<u32>(value) << 16);
}

constexpr int roundFontFixed(FontFixed value) { return (value + kFontFixedOne / 2) >> 16; }

constexpr FontFixed fontkit_fixed_mul(FontFixed a, FontFixed b) {
    return static_cast<FontFixed>((i64{a} * b + kFontFixedOne / 2) >> 16);
}

// The divisor must not be 0.
constexpr FontFixed fontkit_fixed_div(FontFixed a, FontFixed b) {
    return static_cast<FontFixed>(i64{a} * kFontFixedOne / b);
}

struct FontVector {
    FontFixed x = 0;
    FontFixed y = 0; // upwards
};
