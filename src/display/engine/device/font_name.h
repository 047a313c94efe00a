// Reads X logical font descriptions, such as "-foundry-family-medium-r-normal--*-240-...". Nothing
// here keeps state, so any thread may use it.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string_view>

namespace gfx {

// The fields that select a font, as views into the name. A field that the name leaves out or gives
// as "*" is empty.
struct FontName {
    std::optional<std::wstring_view> foundry;
    std::optional<std::wstring_view> family;
    std::optional<std::wstring_view> weight;
    std::optional<std::wstring_view> slant;
    std::optional<std::wstring_view> spacing;
    std::optional<std::wstring_view> registry;
    std::optional<i32> pixelSize;
};

std::optional<FontName> parseFontName(std::wstring_view name);

} // namespace gfx
