/*
 * Turns the reported language and the vehicle's language bundle into one of two linked fonts, and
 * leaves the font engine alone when that font is already in use.
 */
#include "hmi_logic/core/font_variant.h"

#include "display/target/font/font_engine.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/settings/vehicle_language.h"

namespace {

constexpr u8 kTaiwanBundle = 6;

} // namespace

void HmiSelectFontEngine() {
    const VehicleLanguage language{u8StgLanguageStatus};
    // Under kTaiwanBundle every language except Simplified Chinese, even a non-Chinese one, takes
    // kTaiwaneseLinkedFont; under other bundles only Traditional Chinese does.
    const bool traditional = u8StgLanguageBundleConfig == kTaiwanBundle
                                 ? language != VehicleLanguage::ChineseSimplified
                                 : language == VehicleLanguage::ChineseTraditional;
    const u8 wanted = traditional ? kTaiwaneseLinkedFont : kDefaultLinkedFont;
    if (GetFontEngine() != wanted) {
        SetFontEngine(wanted);
    }
}
