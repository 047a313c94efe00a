// Describes a font that is not one of the design's by its attributes.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string_view>

// An attribute that is not given does not take part in the search.
struct gfxFontRequest {
    static constexpr std::size_t kMaxFoundryLength = 79;
    static constexpr std::size_t kMaxFamilyLength = 39;

    enum class Weight : u8 { Regular = 0, DemiBold = 25, Bold = 50 };
    enum class Slant : u8 { Upright = 1, Italic = 2 };
    enum class Spacing : u8 { Fixed = 3, Proportional = 4 };
    enum class CharacterSet : u8 { EightBit = 5, Unicode = 6 };

    std::optional<i32> pixelSize;
    Weight weight = Weight::Regular;
    Slant slant = Slant::Upright;
    std::optional<Spacing> spacing;
    std::optional<CharacterSet> characterSet;
    std::optional<std::wstring_view> foundry;
    std::optional<std::wstring_view> family;
};
