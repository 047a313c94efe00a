#include "display/engine/utilities.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <cwctype>

namespace {

constexpr std::wstring_view kConversionModifiers = L"#$*+,-.0123456789ILhjtzlw";

template <typename Row>
i16 indexOfId(std::span<Row> rows, u32 designId) {
    const auto row = std::ranges::find(rows, designId, &Row::designId);
    return row == rows.end() ? kNoIndex : static_cast<i16>(row - rows.begin());
}

bool isBlank(std::wstring_view text) {
    return std::ranges::all_of(text, [](wchar_t c) { return std::iswspace(c) != 0; });
}

// Turns %s into %ls and %c into %lc. The result lasts until the next call.
const wchar_t* withWideConversions(const wchar_t* format) {
    static constinit gfxTextBuffer widened;
    if (!widened.assign(format)) {
        return format;
    }
    for (std::size_t at = widened.view().find(L'%'); at != std::wstring_view::npos;) {
        const std::wstring_view text = widened.view();
        std::size_t letter = text.find_first_not_of(kConversionModifiers, at + 1);
        if (letter == std::wstring_view::npos) {
            break;
        }
        const bool isLong = text.find_first_of(L"lw", at) < letter;
        if (!isLong && (text[letter] == L's' || text[letter] == L'c')) {
            if (!widened.insert(letter++, L'l')) {
                return format;
            }
        }
        at = widened.view().find(L'%', letter + 1);
    }
    return widened.c_str();
}

// Reads the next number of a colour text and moves past it.
std::optional<u32> readComponent(const wchar_t*& text, int base) {
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text, &end, base);
    if (end == text || value < 0) {
        return std::nullopt;
    }
    text = end;
    return gfxSaturated<u32>(value);
}

} // namespace

gfxObjectRef gfxFindObjectById(u32 designId) {
    const gfxObjectRef dynamic = gfxDynamicRef(indexOfId(hmi_dobjs, designId));
    return dynamic.exists() ? dynamic : gfxStaticRef(indexOfId(hmi_sobjsc, designId));
}

bool gfxParseWideInt(const wchar_t* text, i32& value) {
    wchar_t* end = nullptr;
    const long long number = std::wcstoll(text, &end, 0);
    if (isBlank(end)) {
        value = gfxSaturated<i32>(number);
        return end != text;
    }
    // With something after it, a positive number is read as unsigned.
    value = number < 0 ? gfxSaturated<i32>(number) : static_cast<i32>(gfxSaturated<u32>(number));
    return false;
}

bool gfxParseWideIntChecked(const wchar_t* text, i32& value) {
    i32 parsed = 0;
    if (!gfxParseWideInt(text, parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

std::optional<u32> gfxParseColour(const wchar_t* text) {
    constexpr int kHexadecimal = 16;
    constexpr int kDecimal = 10;
    constexpr u32 kChannel = 0xFF;
    if (*text == L'#') {
        const auto rgb = readComponent(++text, kHexadecimal);
        if (!rgb) {
            return std::nullopt;
        }
        return gfxRgb(*rgb >> 16 & kChannel, *rgb >> 8 & kChannel, *rgb & kChannel);
    }
    const auto red = readComponent(text, kDecimal);
    const auto green = readComponent(text, kDecimal);
    const auto blue = readComponent(text, kDecimal);
    if (!red || !green || !blue) {
        return std::nullopt;
    }
    return gfxRgb(*red, *green, *blue);
}

int gfxWidePrintf(std::span<wchar_t> destination, const wchar_t* format, ...) {
    if (destination.empty()) {
        return -1;
    }
    destination.front() = L'\0';
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vswprintf(destination.data(), destination.size(),
                                      withWideConversions(format), arguments);
    va_end(arguments);
    destination.back() = L'\0';
    return length;
}
