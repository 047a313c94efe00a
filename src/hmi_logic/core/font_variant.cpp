#include "hmi_logic/core/font_variant.h"

#include "display/target/font/font_engine.h"
#include "hmi_logic/core/signals/settings_signals.h"

namespace {

constexpr u8 kTaiwanBundle = 6;
constexpr u8 kSimplifiedChinese = 16;
constexpr u8 kTraditionalChinese = 22;

} // namespace

void HmiSelectFontEngine() {
    const bool traditional = u8StgLanguageBundleConfig == kTaiwanBundle
                                 ? u8StgLanguageStatus != kSimplifiedChinese
                                 : u8StgLanguageStatus == kTraditionalChinese;
    const u8 wanted = traditional ? kTaiwaneseLinkedFont : kDefaultLinkedFont;
    if (GetFontEngine() != wanted) {
        SetFontEngine(wanted);
    }
}
