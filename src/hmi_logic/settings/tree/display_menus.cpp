// The display branch of the settings menu: units and languages.
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/settings/tree/menu_tree.h"
#include "hmi_logic/settings/tree/value_records.h"
#include "hmi_logic/settings/vehicle_language.h"

namespace settings {
namespace {

using enum VehicleLanguage;

// A vehicle is built with one bundle of languages.
template <u8 Bundle>
constexpr Predicate kHasBundle = equals<u8StgLanguageBundleConfig, Bundle>;

// Each row carries its bundle's condition, so a list that doesn't belong to the vehicle's bundle
// has no available row even if it is reached.
template <u8 Bundle>
constexpr tStgMenuItem language(Text name, VehicleLanguage value) {
    // The value is the vehicle's own number for the language. tableLanguage converts it to the
    // text table's Language only when it is applied, so that enum must not be used here.
    return choice(name, stLanguage, static_cast<u8>(value), kHasBundle<Bundle>);
}

} // namespace

// clang-format off
constexpr tStgMenu stStgMenuDistanceUnits{Text::StgDistanceUnit, {
    choice(Text::StgMilesAndGallons,   stDistanceUnit, 0),
    choice(Text::StgKmAndLitresPer100, stDistanceUnit, 2),
    choice(Text::StgKmAndKmPerLitre,   stDistanceUnit, 1),
}};

// The values don't follow the row order: Celsius comes first with 1, Fahrenheit second with 0.
constexpr tStgMenu stStgMenuTemperatureUnits{Text::StgTemperatureUnit, {
    choice(Text::StgCelsius,    stTemperatureUnit, 1),
    choice(Text::StgFahrenheit, stTemperatureUnit, 0),
}};

// Psi and kilopascals need no condition, while bar is available only when its configuration byte
// is 0.
constexpr tStgMenu stStgMenuTpmsUnits{Text::StgTyrePressure, {
    choice(Text::UnitPsi,         stTpmsUnits, 0),
    choice(Text::UnitKilopascals, stTpmsUnits, 1),
    choice(Text::UnitBar,         stTpmsUnits, 2, present<u8StgTPMSBarUnitsConfig>),
}};

// The texts name no region, but the values do: Spanish here is SpanishMexico and French is
// FrenchCanada, where bundle 1 has Spanish and French under the same texts.
constexpr tStgMenu stStgMenuLanguageBundle0{Text::StgLanguage, {
    language<0>(Text::LanguageEnglish, EnglishUs),
    language<0>(Text::LanguageSpanish, SpanishMexico),
    language<0>(Text::LanguageFrench,  FrenchCanada),
}};

constexpr tStgMenu stStgMenuLanguageBundle1{Text::StgLanguage, {
    language<1>(Text::LanguageEnglish,    EnglishUk),
    language<1>(Text::LanguageGerman,     German),
    language<1>(Text::LanguageSpanish,    Spanish),
    language<1>(Text::LanguageFrench,     French),
    language<1>(Text::LanguageItalian,    Italian),
    language<1>(Text::LanguageDutch,      Dutch),
    language<1>(Text::LanguagePolish,     Polish),
    language<1>(Text::LanguagePortuguese, Portuguese),
    language<1>(Text::LanguageRussian,    Russian),
    language<1>(Text::LanguageSwedish,    Swedish),
    language<1>(Text::LanguageTurkish,    Turkish),
}};

// The rows of bundle 1 plus Danish, Norwegian and Czech, three languages that have their own cases
// in tableLanguage.
constexpr tStgMenu stStgMenuLanguageBundle2{Text::StgLanguage, {
    language<2>(Text::LanguageEnglish,    EnglishUk),
    language<2>(Text::LanguageGerman,     German),
    language<2>(Text::LanguageSpanish,    Spanish),
    language<2>(Text::LanguageFrench,     French),
    language<2>(Text::LanguageItalian,    Italian),
    language<2>(Text::LanguageDutch,      Dutch),
    language<2>(Text::LanguagePolish,     Polish),
    language<2>(Text::LanguagePortuguese, Portuguese),
    language<2>(Text::LanguageRussian,    Russian),
    language<2>(Text::LanguageSwedish,    Swedish),
    language<2>(Text::LanguageDanish,     Danish),
    language<2>(Text::LanguageNorwegian,  Norwegian),
    language<2>(Text::LanguageCzech,      Czech),
    language<2>(Text::LanguageTurkish,    Turkish),
}};

constexpr tStgMenu stStgMenuLanguageBundle3{Text::StgLanguage, {
    language<3>(Text::LanguageEnglish,    EnglishUs),
    language<3>(Text::LanguagePortuguese, PortugueseBrazil),
    language<3>(Text::LanguageSpanish,    SpanishMexico),
}};

// Two kinds of English need texts that tell them apart. tableLanguage maps both values to
// Language::EnglishUk, so moving from one to the other changes the reported setting but not the
// language of the display's texts.
constexpr tStgMenu stStgMenuLanguageBundle4{Text::StgLanguage, {
    language<4>(Text::LanguageEnglishUk,        EnglishUk),
    language<4>(Text::LanguageEnglishAustralia, EnglishAustralia),
}};

// ChineseSimplified is the last value that tableLanguage casts directly.
constexpr tStgMenu stStgMenuLanguageBundle5{Text::StgLanguage, {
    language<5>(Text::LanguageEnglish,           EnglishUs),
    language<5>(Text::LanguageChineseSimplified, ChineseSimplified),
}};

// ChineseTraditional can't rely on that cast and has its own case in tableLanguage.
constexpr tStgMenu stStgMenuLanguageBundle6{Text::StgLanguage, {
    language<6>(Text::LanguageEnglish,            EnglishUs),
    language<6>(Text::LanguageChineseTraditional, ChineseTraditional),
}};

constexpr tStgMenu stStgMenuLanguageBundle7{Text::StgLanguage, {
    language<7>(Text::LanguageEnglish, EnglishUs),
    language<7>(Text::LanguageSpanish, SpanishMexico),
    language<7>(Text::LanguageDutch,   Dutch),
}};

// Arabic also affects the layout: once the reported value maps to Language::Arabic,
// stg_SetLanguage switches the text to right to left.
constexpr tStgMenu stStgMenuLanguageBundle8{Text::StgLanguage, {
    language<8>(Text::LanguageEnglish, EnglishUk),
    language<8>(Text::LanguageFrench,  French),
    language<8>(Text::LanguageArabic,  Arabic),
}};

// constinit makes the rows and their addresses ready before any code runs, so the root menu in
// another file can point here without depending on start-up order. The nine language rows test one
// byte for different values, so at most one is available: bundle 4 gives the two English variants,
// and 9 gives no language row. The two second-scale rows differ only in their condition and
// likewise never show together.
constinit const tStgMenu stStgMenuDisplay{Text::StgDisplay, {
    submenu(Text::StgDistanceUnit,    stStgMenuDistanceUnits),
    submenu(Text::StgTemperatureUnit, stStgMenuTemperatureUnits),
    submenu(Text::StgTyrePressure,    stStgMenuTpmsUnits,       present<u8StgTPMSUnitsConfig>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle0, kHasBundle<0>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle1, kHasBundle<1>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle2, kHasBundle<2>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle3, kHasBundle<3>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle4, kHasBundle<4>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle5, kHasBundle<5>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle6, kHasBundle<6>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle7, kHasBundle<7>),
    submenu(Text::StgLanguage,        stStgMenuLanguageBundle8, kHasBundle<8>),
    onOff(Text::StgSecondScale,       stSecondScale, kOnIs1,    equals<u8ICPlantConfigUnits, 1>),
    onOff(Text::StgSecondScale,       stSecondScale, kOnIs1,    equals<u8ICPlantConfigUnits, 0>),
}};
// clang-format on

} // namespace settings
