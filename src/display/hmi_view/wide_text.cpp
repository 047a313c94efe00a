#include "display/hmi_view/wide_text.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

namespace {

constexpr std::size_t kLongestFormattedText = 256;

} // namespace

void copyText(std::span<wchar_t> out, TextView text) {
    if (out.empty()) {
        return;
    }
    const std::size_t length = std::min(text.size(), out.size() - 1);
    std::copy_n(text.begin(), length, out.begin());
    std::ranges::fill(out.subspan(length), L'\0');
}

void appendText(std::span<wchar_t> out, TextView text) {
    const TextView present(std::wstring_view(out.data(), out.size()));
    copyText(out.subspan(present.size()), text);
}

void view::formatArguments(std::span<wchar_t> out, const wchar_t* format, ...) {
    // What vswprintf leaves in a buffer that is too short differs between libraries, so the text is
    // made whole first and cut afterwards.
    WideText<kLongestFormattedText> whole{};
    va_list arguments;
    va_start(arguments, format);
    std::vswprintf(whole.data(), whole.size(), format, arguments);
    va_end(arguments);
    copyText(out, whole);
}

void formatTenths(std::span<wchar_t> out, unsigned long tenths) {
    formatText(out, L"%lu.%lu", tenths / 10, tenths % 10);
}
