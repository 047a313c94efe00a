// What a text-I/O object shows of its text: cut to its limits, padded, or formatted from a number.
// For the thread that drives the engine.
#pragma once

#include "display/engine/text_io/text_field.h"

namespace gfx {

// Counts of 0 are no limit.
struct TextLimits {
    Justify justify;
    i32 maxCharCount;
    i32 maxPixelCount;
    bool clipOn;
};

inline TextLimits limitsOf(const TextField& field) {
    return {.justify = field.justify(),
            .maxCharCount = field.io.maxCharCount,
            .maxPixelCount = field.io.maxPixelCount,
            .clipOn = field.io.clipOn};
}

enum class BaseMode : i8 { Decimal = 0, Hexadecimal = 1, Octal = 2, FixedPoint = 3, Exponent = 4 };

} // namespace gfx

// The part of the text, from the scroll start, that is within the limits. A pixel limit always
// leaves one character. The result is a view of the text itself.
std::wstring_view gfxTextIoVisibleText(const gfx::TextField& field, const gfx::TextLimits& limits);

// The visible text with its padding. False, with `out` unchanged, when that cannot grow.
bool gfxTextIoDisplayText(const gfx::TextField& field, const gfx::TextLimits& limits,
                          gfxTextBuffer& out);

// Writes the number at the cursor, in the object's base mode. The decimal points of a whole number
// are its least number of digits; a negative count leaves the precision to the C library.
void gfxTextIoFormatNumber(const gfx::TextField& field, i32 value);
