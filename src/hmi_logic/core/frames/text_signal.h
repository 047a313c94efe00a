// Turns a text signal into a wide text. Nothing here keeps state, so any thread may use it.
#pragma once

#include "infrastructure/sbus/signals.h"

enum class TextCoding : u8 {
    Utf16,  // big-endian; each unit becomes one character, a surrogate too
    Latin9, // ISO 8859-15
    Latin1, // each byte is its own code point
};

// The coding that a string-type signal stands for.
constexpr TextCoding codingOf(u32 stringType) {
    return stringType != 0 ? TextCoding::Latin9 : TextCoding::Utf16;
}

// Fills `out` up to the text's first zero or its own last element, and the rest with zeros.
void readText(sbus::FrameBytes frame, Signal signal, TextCoding coding, std::span<wchar_t> out);
