// The colour variant. Colour and status values reach the design with the variant's offset added.
#pragma once

#include "platform/types.h"

#include <atomic>

// Values of `variant`.
enum class ColourVariant : u8 { Skin = 0, Standard = 1 };

inline constexpr u8 kSkinColourOffset = 0;
inline constexpr u8 kStandardColourOffset = 10;

// The look of a row in a list or a choice.
enum class RowStatus : u8 { Normal = 0, Selected = 1, Greyed = 2 };

// Set once by HmiGfxInit.
inline std::atomic<u8> COLOR_OFFSET{kSkinColourOffset};

template <typename Value>
i32 withColourOffset(Value value) {
    return COLOR_OFFSET + static_cast<i32>(value);
}
