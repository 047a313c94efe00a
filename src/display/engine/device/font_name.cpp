// A name is a row of fields between dashes. The number of dashes tells which fields it has: six
// counts stand for short forms, and any other for the full one.
#include "display/engine/device/font_name.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

namespace gfx {
namespace {

enum class Field {
    Prefix,
    Foundry,
    Family,
    Weight,
    Slant,
    SetWidth,
    Style,
    PixelSize,
    PointSize,
    ResolutionX,
    ResolutionY,
    Spacing,
    AverageWidth,
    Registry,
    Encoding,
};
using enum Field;

// The length of each short form is also the dash count that selects it in formOf, so adding a
// field here changes which names it matches.
constexpr Field kSixDashes[] = {Foundry, Family, Weight, Slant, SetWidth, PointSize};
constexpr Field kSevenDashes[] = {Foundry, Family, Weight, Slant, SetWidth, PixelSize, PointSize};
// Prefix is the text before the first dash, which is empty in a name that starts with one.
constexpr Field kFullForm[] = {Prefix,      Foundry, Family,       Weight,    Slant,
                               SetWidth,    Style,   PixelSize,    PointSize, ResolutionX,
                               ResolutionY, Spacing, AverageWidth, Registry,  Encoding};

constexpr std::size_t kMaxTextLength = 255;
constexpr std::size_t kMaxSlantLength = 2;
constexpr std::size_t kMaxSpacingLength = 1;

std::span<const Field> formOf(std::size_t dashes) {
    switch (dashes) {
    case std::size(kSixDashes): return kSixDashes;
    case std::size(kSevenDashes): return kSevenDashes;
    case 8:
    case 10:
    case 12:
    // These forms start at Foundry and have as many fields as dashes: 8 dashes read Foundry to
    // PointSize. The text after the last dash is not read.
    case 13: return std::span(kFullForm).subspan(1, dashes);
    default: return kFullForm;
    }
}

// An empty text gives 0, not a failure. Limiting the value after each digit keeps the 64-bit
// product from overflowing, however long the number is.
std::optional<i32> numberOf(std::wstring_view digits) {
    i64 value = 0;
    for (const wchar_t digit : digits) {
        if (digit < L'0' || digit > L'9') {
            return std::nullopt;
        }
        value = std::min<i64>(value * 10 + (digit - L'0'), std::numeric_limits<i32>::max());
    }
    return static_cast<i32>(value);
}

bool isWellFormed(Field field, std::wstring_view text) {
    switch (field) {
    case PixelSize:
    case PointSize:
    case ResolutionX:
    case ResolutionY:
    case AverageWidth: return numberOf(text).has_value();
    case Slant: return text.size() <= kMaxSlantLength;
    case Spacing: return text.size() <= kMaxSpacingLength;
    default: return text.size() <= kMaxTextLength;
    }
}

void store(FontName& name, Field field, std::wstring_view text) {
    switch (field) {
    case Foundry: name.foundry = text; break;
    case Family: name.family = text; break;
    case Weight: name.weight = text; break;
    case Slant: name.slant = text; break;
    case Spacing: name.spacing = text; break;
    case Registry: name.registry = text; break;
    case PixelSize: name.pixelSize = numberOf(text); break;
    // The remaining fields have been checked by isWellFormed, but their text is dropped.
    default: break;
    }
}

} // namespace

std::optional<FontName> parseFontName(std::wstring_view name) {
    FontName parsed;
    std::size_t start = 0;
    for (const Field field : formOf(std::ranges::count(name, L'-'))) {
        // The field before this one ended at the end of the name, so this one is missing and the
        // name is refused. A start equal to the size is still valid and means an empty last field.
        if (start > name.size()) {
            return std::nullopt;
        }
        // Without a further dash the field runs to the end. In "a-b" the ends are 1 and 3, and the
        // next start would be 4.
        const std::size_t end = std::min(name.find(L'-', start), name.size());
        const std::wstring_view text = name.substr(start, end - start);
        start = end + 1;
        // This has to come before the check, because a star is not a number. An empty text is no
        // wildcard and is stored as a value.
        if (text == L"*") {
            continue;
        }
        if (!isWellFormed(field, text)) {
            return std::nullopt;
        }
        store(parsed, field, text);
    }
    return parsed;
}

} // namespace gfx
