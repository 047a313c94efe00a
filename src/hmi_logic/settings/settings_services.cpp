/*
 * Passes two reported settings on to the display: the language, with its writing direction, and
 * the second speed scale. Each function reads the status globals afresh and keeps nothing, so it
 * has to run again once a status changes.
 */
#include "hmi_logic/settings/settings_services.h"

#include "display/hmi_view/cluster/cluster_texts.h"
#include "display/hmi_view/cluster/gauges.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/settings/vehicle_language.h"

namespace {

Language tableLanguage(VehicleLanguage language) {
    using enum VehicleLanguage;
    switch (language) {
    case EnglishUk:
    case EnglishVariant1:
    case EnglishVariant2:
    case EnglishAustralia: return Language::EnglishUk;
    case Danish: return Language::Danish;
    case Norwegian: return Language::Norwegian;
    case ChineseTraditional: return Language::ChineseTraditional;
    case Czech: return Language::Czech;
    // Up to here the vehicle and the text table count alike.
    default:
        // The cast needs both enums to keep equal numbers up to ChineseSimplified. A higher number
        // without a case above shows US English.
        return language <= ChineseSimplified ? static_cast<Language>(language)
                                             : Language::EnglishUs;
    }
}

} // namespace

void stg_SetLanguage() {
    const Language language = tableLanguage(VehicleLanguage{u8StgLanguageStatus});
    HmiTextSetLanguage(language);
    HmiViewTextLayoutSet(language == Language::Arabic ? TextLayout::RightToLeft
                                                      : TextLayout::LeftToRight);
}

void stg_SetSecondScale() {
    // Status 0 hides the scale whatever the plant units are; any other status picks the variant by
    // them.
    if (u8StgSecondScaleStatus == 0) {
        HmiViewSecondaryScaleSet(SecondaryScale::None);
    } else {
        HmiViewSecondaryScaleSet(u8ICPlantConfigUnits != 0 ? SecondaryScale::OnMetricCluster
                                                           : SecondaryScale::OnImperialCluster);
    }
}
