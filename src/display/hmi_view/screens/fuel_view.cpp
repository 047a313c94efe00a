/*
 * Shows three pages of fuel and speed figures in the left-hand area, and the distance to empty
 * apart from them. A page turns its transition into a delay, sends its figures with it, and leaves
 * the layout, headline, bottom line and arrows to showFrame, which passes the transition on to the
 * frame. Bars and marks, whether they come as tenths or as percent, are brought to the same range
 * by barPosition. The distance to empty belongs to no page, so it has neither transition nor
 * delay.
 */
#include "display/hmi_view/screens/fuel_view.h"

#include <algorithm>

#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/screens/reading_view.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"

namespace {

constexpr u64 kInstantBarMs = 100;
constexpr u32 kWholeScalePercent = 100;
// Consumption comes in tenths but the scale in whole units, so the scale is multiplied by this
// before the two are compared.
constexpr u32 kTenthsPerUnit = 10;
constexpr u32 kLongestRange = 9999;

struct {
    view::ReadingView instantaneous{L"eco_cons_inst_val_text", L"eco_cons_inst_unt_text"};
    view::ReadingView average{L"eco_cons_avg_val_text", L"eco_cons_avg_unt_text"};
    view::Sweep instantBar{L"eco_ife", 0, kEconomyBarFull, kInstantBarMs};
    view::Forwarder averageMark{L"eco_afe"};
    std::array<view::Forwarder, 3> scale{L"eco_scale_top_text", L"eco_scale_middle_text",
                                         L"eco_scale_bottom_text"};
} economy;

// One past average: how far the bar reaches, and whether it is there. The table below fills the
// two by position.
struct HistoryBar {
    view::Forwarder length;
    view::Forwarder shown;
};

struct {
    std::array<HistoryBar, 4> bars{{{L"hist_afe1_clip", L"hist_afe1_deck"},
                                    {L"hist_afe2_clip", L"hist_afe2_deck"},
                                    {L"hist_afe3_clip", L"hist_afe3_deck"},
                                    {L"hist_afe4_clip", L"hist_afe4_deck"}}};
    view::Forwarder averageMark{L"hist_afe"};
    view::ReadingView average{L"hist_avg_val_text", L"hist_avg_unt_text"};
    view::Forwarder duration{L"hist_duration_text"};
    std::array<view::Forwarder, 3> scale{L"hist_scale_top_text", L"hist_scale_middle_text",
                                         L"hist_scale_bottom_text"};
} history;

view::ReadingView averageSpeed{L"avg_spd_val_text", L"avg_spd_unit_text"};
view::Forwarder layoutDeck{L"fuel_layout"};
view::Forwarder rangeText{L"dte_value_text"};
view::Forwarder rangeUnitsDeck{L"dte_deck"};

// Both arguments must be in the same unit. The comparison comes first for two reasons: it stops
// the bar at its full length, and it catches a scale of 0, which would otherwise be a division by
// zero and instead gives a full bar. The 64-bit product leaves ample room for 32-bit inputs, and
// the division rounds down.
i32 barPosition(u64 value, u64 fullScale) {
    return value >= fullScale ? kEconomyBarFull
                              : static_cast<i32>(value * kEconomyBarFull / fullScale);
}

Reading readingOf(const Economy& value) {
    return {economyText(value.tenths, value.status), value.unit};
}

ScaleText scaleText(u32 number) {
    ScaleText text{};
    formatText(text, L"%lu", number);
    return text;
}

void showFrame(tLhsContentDeck content, const FuelPageFrame& frame, tHmiPageAnim transition) {
    // This deck is not part of the frame, so its delay is worked out here; it then changes
    // together with the page's figures.
    layoutDeck.send(frame.layout, contentDelayMs(transition));
    HmiViewLhsFrameShowPage({.content = content,
                             .bottomKind = LhsBottom::Text,
                             .upArrow = frame.upArrow,
                             .downArrow = frame.downArrow,
                             .headline = frame.headline,
                             .bottom = frame.bottom,
                             .transition = transition});
}

} // namespace

void HmiViewFuelEconomyShow(const tFuelEconomyPage& page, tHmiPageAnim transition) {
    const u64 delayMs = contentDelayMs(transition);
    const u32 top = page.scaleMaximum;
    // Widened before the multiplication, so that a large scale cannot wrap. A maximum of 50
    // becomes 500 tenths, and a reading of 125 tenths then fills a quarter of the bar.
    const u64 fullScale = u64{top} * kTenthsPerUnit;
    // The instantaneous bar glides to its place in 100 ms, starting after the delay, whereas the
    // mark of the average is simply sent there.
    economy.instantBar.sweepTo(barPosition(page.instantaneous.tenths, fullScale), delayMs);
    economy.instantaneous.send(readingOf(page.instantaneous), delayMs);
    economy.averageMark.send(barPosition(page.average.tenths, fullScale), delayMs);
    economy.average.send(readingOf(page.average), delayMs);
    // The middle label is rounded down: a maximum of 25 gives 25, 12 and 0.
    view::sendAll(economy.scale, std::array{scaleText(top), scaleText(top / 2), scaleText(0)},
                  delayMs);
    showFrame(tLhsContentDeck::FuelEconomy, page.frame, transition);
}

void HmiViewFuelHistoryShow(const tFuelHistoryPage& page, tHmiPageAnim transition) {
    const u64 delayMs = contentDelayMs(transition);
    for (std::size_t index = 0; index < page.bars.size(); ++index) {
        const tFuelHistoryBar& bar = page.bars[index];
        // A percentage is measured against 100, so 150 gives a full bar. The length is sent for a
        // hidden bar too.
        history.bars[index].length.send(barPosition(bar.percent, kWholeScalePercent), delayMs);
        history.bars[index].shown.send(bar.shown, delayMs);
    }
    history.averageMark.send(barPosition(page.averagePercent, kWholeScalePercent), delayMs);
    history.average.send(page.average, delayMs);
    history.duration.send(page.duration, delayMs);
    view::sendAll(history.scale, std::array{page.scaleTop, page.scaleMiddle, page.scaleBottom},
                  delayMs);
    showFrame(tLhsContentDeck::FuelHistory, page.frame, transition);
}

void HmiViewAvgSpeedShow(const tAvgSpeedPage& page, tHmiPageAnim transition) {
    averageSpeed.send(page.speed, contentDelayMs(transition));
    showFrame(tLhsContentDeck::AverageSpeed, page.frame, transition);
}

void HmiViewFuelProgressStart(u32 durationMs) {
    HmiViewLhsFrameCommand(LhsFrameCommand::StartProgress, durationMs);
}

void HmiViewFuelBottomShow() { HmiViewLhsFrameCommand(LhsFrameCommand::ShowBottomText); }

void HmiViewDteSet(const DistanceToEmpty& range) {
    // Starts out empty and stays so for a status that is neither Valid nor Dashes; the units are
    // sent in each case.
    ValueText text{};
    if (range.status == ValueStatus::Valid) {
        formatText(text, L"%lu", std::min(range.distance, kLongestRange));
    } else if (range.status == ValueStatus::Dashes) {
        copyText(text, L"---");
    }
    rangeText.send(text);
    rangeUnitsDeck.send(range.units);
}
