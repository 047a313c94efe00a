// Fixed-size wide texts, as the page records hold them, with copying and formatting that never
// write past the end and always terminate. Any thread may use them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

template <std::size_t Capacity>
using WideText = std::array<wchar_t, Capacity>;

inline constexpr std::size_t kLineLength = 30;
using Line = WideText<kLineLength>;

// A line with nothing to show is a single space.
inline constexpr Line kAbsentLine{L" "};

// Reads any kind of wide text up to its terminator, or up to the end of an array that has none.
struct TextView : std::wstring_view {
    constexpr TextView() = default;
    constexpr TextView(std::wstring_view text)
        : std::wstring_view(text.substr(0, text.find(L'\0'))) {}
    constexpr TextView(const wchar_t* text) : std::wstring_view(text != nullptr ? text : L"") {}
    template <std::size_t Capacity>
    constexpr TextView(const WideText<Capacity>& text)
        : TextView(std::wstring_view(text.data(), Capacity)) {}
};

constexpr bool isAbsent(TextView text) { return text == TextView(kAbsentLine); }

// Copies as much as fits before the terminator and fills the rest with zeros, so that equal texts
// make equal arrays.
void copyText(std::span<wchar_t> out, TextView text);

// Adds to the text that is already in `out`, as far as it fits.
void appendText(std::span<wchar_t> out, TextView text);

namespace view {

void formatArguments(std::span<wchar_t> out, const wchar_t* format, ...);

template <typename T>
constexpr auto formatArgument(const T& argument) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, wchar_t>) {
        return static_cast<std::conditional_t<std::is_signed_v<T>, long, unsigned long>>(argument);
    } else if constexpr (requires { argument.data(); }) {
        return argument.data();
    } else {
        return argument;
    }
}

} // namespace view

// Wide printf, cut to fit like copyText. Integers are passed as longs ("%lu", "%ld", "%lX") and
// a WideText as its terminated characters ("%ls"). `out` may be one of the arguments.
template <typename... Arguments>
void formatText(std::span<wchar_t> out, const wchar_t* format, const Arguments&... arguments) {
    view::formatArguments(out, format, view::formatArgument(arguments)...);
}

// Writes a number of tenths with its decimal point: 123 becomes "12.3".
void formatTenths(std::span<wchar_t> out, unsigned long tenths);
