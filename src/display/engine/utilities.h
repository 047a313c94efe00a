// Small services of the engine. For the thread that drives it.
#pragma once

#include "display/engine/design_tables.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

template <typename Narrow, typename Wide>
constexpr Narrow gfxSaturated(Wide value) {
    using Limits = std::numeric_limits<Narrow>;
    return static_cast<Narrow>(std::clamp<Wide>(value, Limits::min(), Limits::max()));
}

// Dynamic objects are searched first. The result does not exist() when no object has the id.
gfxObjectRef gfxFindObjectById(u32 designId);

// True when the text is one integer, in C notation, and white space. The value, which saturates at
// 32 bits, is stored even when the result is false.
bool gfxParseWideInt(const wchar_t* text, i32& value);
// Leaves the value alone when the result is false.
bool gfxParseWideIntChecked(const wchar_t* text, i32& value);

// Reads "#rrggbb" or three decimal numbers as a design colour.
std::optional<u32> gfxParseColour(const wchar_t* text);

// Like swprintf, except that %s and %c take wide arguments. Returns the number of characters, or a
// negative number when they do not fit; the destination is terminated either way.
int gfxWidePrintf(std::span<wchar_t> destination, const wchar_t* format, ...);
