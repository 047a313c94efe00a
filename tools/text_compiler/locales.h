// The catalogue folder of each language, in the order of the text table.
#pragma once

#include "display/hmi_view/language.h"
#include "display/hmi_view/text_format.h"

#include <optional>
#include <string_view>

namespace texts {

struct Locale {
    std::string_view name;
    // A regional variant holds only what differs from its parent, which comes earlier.
    std::optional<Language> parent{};
};

inline constexpr std::array<Locale, text_format::kLanguageCount> kLocales{{
    {"en_GB"},
    {"de"},
    {"it"},
    {"fr"},
    {"es"},
    {"tr"},
    {"ru"},
    {"nl"},
    {"pl"},
    {"sv"},
    {"pt"},
    {"en_US", Language::EnglishUk},
    {"fr_CA", Language::French},
    {"es_MX", Language::Spanish},
    {"pt_BR", Language::Portuguese},
    {"ar"},
    {"zh_CN"},
    {"zh_TW"},
    {"cs"},
    {"da"},
    {"nb"},
}};

} // namespace texts
