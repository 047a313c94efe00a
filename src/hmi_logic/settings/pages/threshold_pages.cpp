/*
 * Edits speed offsets that the vehicle codes as one byte each. For each event thresholdOf builds a
 * Threshold from the current signals, with its range, unit and command, and both the drawing and
 * the steps work from that. Up and Down send the neighbouring code, and the number on the page
 * changes only when the vehicle reports it back. Apart from the repeat mode of the buttons, which
 * entering switches on and leaving switches off, no editing state is kept.
 */
#include "hmi_logic/settings/pages/threshold_pages.h"

#include <algorithm>

#include "display/hmi_view/screens/value_entry_view.h"
#include "hmi_logic/settings/tree/availability.h"
#include "infrastructure/sbus/send.h"

namespace settings {
namespace {

// Lies just above the km/h range of 0 to 10, so it cannot be mistaken for a tolerance.
constexpr u8 kIsaUnknown = 11;
constexpr u8 kIsaHighestMph = 5;
constexpr u8 kIsaHighestKmh = 10;

// Code 16 stands for an offset of 0, which makes the ranges 41 - 16 = 25 in miles per hour and 56
// - 16 = 40 in km/h.
constexpr u8 kTsrLowest = 16;
constexpr u8 kTsrHighestMph = 41;
constexpr u8 kTsrHighestKmh = 56;

// A threshold in the vehicle's coding, in which `lowest` stands for a speed of 0.
struct Threshold {
    Text headline;
    Text subtitle = Text::Blank;
    Signal command;
    bool inMiles;
    bool known = true;
    u8 value;
    u8 lowest = 0;
    u8 highest;
};

// A value above the range is taken as its upper limit, which the page shows and Down steps from.
Threshold isaThreshold() {
    const bool miles = isDistanceInMiles();
    const bool known = u8StgISAThresholdStatus != kIsaUnknown;
    // The limit depends on the unit. In miles a reported 8 is taken as 5, so the page shows 5 and
    // Down sends 4.
    const u8 highest = miles ? kIsaHighestMph : kIsaHighestKmh;
    return {.headline = Text::StgTolerance,
            .command = Signal::StgIsaThresholdCmd,
            .inMiles = miles,
            .known = known,
            .value = known ? std::min(u8StgISAThresholdStatus, highest) : u8StgISAThresholdStatus,
            .highest = highest};
}

// A value out of range is corrected here, so that the page and the steps agree on it.
Threshold tsrThreshold(u8 status, Signal command, Text headlineInKm, Text headlineInMiles) {
    const bool miles = isTsrThresholdInMiles();
    const u8 highest = miles ? kTsrHighestMph : kTsrHighestKmh;
    // Tested against the km/h limit in both units. In miles a code of 50 is therefore cut to 41,
    // an offset of 25, whereas 60 counts as meaningless and becomes 16, an offset of 0.
    const bool meaningful = status >= kTsrLowest && status <= kTsrHighestKmh;
    return {.headline = miles ? headlineInMiles : headlineInKm,
            .subtitle = Text::StgWarnAboveLimitBy,
            .command = command,
            .inMiles = miles,
            .value = meaningful ? std::min(status, highest) : kTsrLowest,
            .lowest = kTsrLowest,
            .highest = highest};
}

Threshold thresholdOf(enuStgItemKind kind) {
    switch (kind) {
    case enuStgItemKind::TsrThreshold1:
        return tsrThreshold(u8StgTSROverspeedWarningThreshold1Status,
                            Signal::StgTsrOverspeedWarningThreshold1Cmd, Text::StgUpTo65Kmh,
                            Text::StgUpTo40Mph);
    case enuStgItemKind::TsrThreshold2:
        return tsrThreshold(u8StgTSROverspeedWarningThreshold2Status,
                            Signal::StgTsrOverspeedWarningThreshold2Cmd, Text::StgAbove65Kmh,
                            Text::StgAbove40Mph);
    default: return isaThreshold();
    }
}

void build(const Threshold& threshold, Redraw when = Redraw::Always) {
    tSpeedOffsetPage record{
        .headline = HmiTextGet(threshold.headline),
        .subtitle = HmiTextGet(threshold.subtitle),
        .valid = threshold.known,
        .unit = HmiTextGet(threshold.inMiles ? Text::UnitMilesPerHour : Text::UnitKmPerHour)};
    // A value at the lowest code, or an unknown one, leaves the number and range as the record
    // starts them. Otherwise the lowest code is taken off: for an overspeed threshold in miles, 20
    // shows as 4 with Between, and 41 as 25 with AtUpperLimit.
    if (threshold.known && threshold.value > threshold.lowest) {
        record.value =
            static_cast<i8>(std::min(threshold.value, threshold.highest) - threshold.lowest);
        record.range =
            threshold.value < threshold.highest ? OffsetRange::Between : OffsetRange::AtUpperLimit;
    }
    showPage(record, HmiViewSpeedOffsetShow, when);
}

Outcome enter(enuStgItemKind kind) {
    build(thresholdOf(kind));
    beginEditing();
    return Outcome::Stay;
}

// A step starts from what the vehicle reports, so presses that outrun its answer do not add up.
Outcome during(enuStgItemKind kind, SettingsEvent event) {
    const Threshold threshold = thresholdOf(kind);
    switch (event) {
    case SettingsEvent::LeftReleased:
    // Ok and Left do the same, because each step has already been sent and there is nothing to
    // confirm or cancel.
    case SettingsEvent::OkPressed: return Outcome::Close;
    case SettingsEvent::UpPressed:
        // At the limit nothing is sent, so a button that keeps repeating cannot push the value out
        // of its range.
        if (threshold.value < threshold.highest) {
            sbus::send(threshold.command, threshold.value + 1U);
        }
        break;
    case SettingsEvent::DownPressed:
        if (threshold.value > threshold.lowest) {
            sbus::send(threshold.command, threshold.value - 1U);
        }
        break;
    case SettingsEvent::StatusReceived:
        build(threshold, Redraw::IfChanged);
        // The overspeed pages close by themselves once their warning can no longer be adjusted.
        // The tolerance does not depend on that warning and stays open.
        return closeIf(kind != enuStgItemKind::IsaThreshold && !isTsrWarningAdjustable());
    case SettingsEvent::LanguageChanged: build(threshold); break;
    default: break;
    }
    return Outcome::Stay;
}

} // namespace

// With endEditing as the exit, the buttons return to single steps however the page is left,
// including when the whole menu is hidden.
constinit const PageRegion kThresholdPages{enter, during, endEditing};

} // namespace settings
