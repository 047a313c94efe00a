// What the engine, its clients and the design compiler agree on: how an animation is identified,
// and what its values can control.
#pragma once

#include "platform/types.h"

// A row of hmi_funcIndex; the ids after the last row name the builtins.
using gfxAnimationId = i16;
using gfxAnimationValue = i32;

// Routed to a text, it is no character: a text-I/O object answers with as much of its text as fits.
inline constexpr gfxAnimationValue kEchoRequest = -1;

// The attribute codes of the custom records, by kind of object.

struct gfxClipAttribute {
    static constexpr u32 kWidth = 0x1;
    static constexpr u32 kXOffset = 0x2;
    static constexpr u32 kYOffset = 0x4;
    static constexpr u32 kHeight = 0x8;
    static constexpr u32 kPaired = 0x10; // a size or an offset waits for its other half
};

struct gfxImageAttribute {
    static constexpr u32 kFileName = 0x1;
};

struct gfxTextIoAttribute {
    static constexpr u32 kCharacter = 0x1;
    static constexpr u32 kText = 0x2;
    static constexpr u32 kJustifyMode = 0x4;
    static constexpr u32 kMaxCharCount = 0x8;
    static constexpr u32 kAppendOn = 0x10;
    static constexpr u32 kClear = 0x20;
    static constexpr u32 kBaseMode = 0x40;
    static constexpr u32 kInteger = 0x80;
    static constexpr u32 kClipOn = 0x100;
    static constexpr u32 kScrollOn = 0x200;
    static constexpr u32 kScroll = 0x400;
    static constexpr u32 kCursorMode = 0x800;
    static constexpr u32 kOutputCursor = 0x1000;
    static constexpr u32 kFloat = 0x2000;
    static constexpr u32 kDecimalPoints = 0x4000;
    static constexpr u32 kShortcutOn = 0x8000;
    static constexpr u32 kJumpOn = 0x10000;
    static constexpr u32 kSelectOn = 0x20000;
    static constexpr u32 kLengthMode = 0x40000;
    static constexpr u32 kLength = 0x80000;
    static constexpr u32 kSelectNow = 0x100000;
    static constexpr u32 kHighlightColour = 0x200000;
    static constexpr u32 kMaxPixelCount = 0x400000;
};

namespace gfx {

// The values of gfxTextIoAttribute::kJustifyMode.
// Right and Centred pad with spaces when there is a character limit, and else move the object
// within its parent. Start to KeepEnd move it within its frame, which is the sibling before it.
enum class Justify : i8 {
    None = 0,
    Right = 1,
    ZeroFill = 2,
    Centred = 3,
    Start = 4,
    End = 5,
    Centre = 6,
    KeepEnd = 7, // like End, and a text that is too long loses its beginning
};

} // namespace gfx
