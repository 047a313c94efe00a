// Reads the gettext catalogues: <folder>/<locale>/<area>.po. The English ones define the messages;
// design/texts/README.md describes their comments.
#pragma once

#include "design/texts/fields.h"
#include "tools/text_compiler/locales.h"

#include <string>
#include <vector>

namespace texts {

// Every mistake is collected, so that one run shows a translator all of them.
using Errors = std::vector<std::string>;

template <typename Value>
using ByLanguage = std::array<Value, kLocales.size()>;

struct Message {
    std::string key;
    std::string english;                 // UTF-8, as the translations repeat it
    design::Field field{};               // the tightest of the fields that it appears in
    std::vector<std::wstring> samples{}; // the widest value of each conversion
    bool shared = false;                 // the same in every language
    ByLanguage<int> valueLine{}; // the line, from 1, that must hold the conversion; 0 for any
    ByLanguage<std::optional<std::wstring>> texts{};
};

std::vector<Message> readCatalogues(const std::string& folder, Errors& errors);

// "Key (de): what"
std::string describe(const Message& message, std::size_t language, const std::string& what);

} // namespace texts
