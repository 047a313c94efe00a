// Between the catalogues' encoding and the display's.
#pragma once

#include <string>
#include <string_view>

namespace texts {

// The text is valid UTF-8; the catalogue reader has checked that.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);

} // namespace texts
