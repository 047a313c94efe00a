#include "tools/text_compiler/utf8.h"

#include <filesystem>

// The standard library's one conversion between the two that is not deprecated is that of paths.
namespace texts {

std::wstring widen(std::string_view utf8) {
    const std::u32string wide =
        std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).u32string();
    return {wide.begin(), wide.end()};
}

std::string narrow(std::wstring_view wide) {
    const std::u8string utf8 =
        std::filesystem::path(std::u32string(wide.begin(), wide.end())).u8string();
    return {utf8.begin(), utf8.end()};
}

} // namespace texts
