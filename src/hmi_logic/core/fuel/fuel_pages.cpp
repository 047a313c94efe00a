/*
 * Turns the vehicle's fuel, speed and start-stop signals into the four pages of the fuel area.
 * UpdateFuelPage takes the pending transition and hands it to the builder for the page, which
 * reads the signals afresh, fills a page structure and passes it to the view. Nothing is cached,
 * so a changed signal shows only after another update. The configuration signals decide which
 * pages exist, and through the item ring also whether a page has arrows.
 */
#include "hmi_logic/core/fuel/fuel_pages.h"

#include <utility>

#include "display/hmi_view/screens/fuel_view.h"
#include "display/hmi_view/screens/shared_lines_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/item_ring.h"
#include "hmi_logic/core/meter_pages.h"
#include "hmi_logic/core/signals/page_memory_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/signals/trip_signals.h"
#include "infrastructure/sbus/send.h"

namespace {

constexpr u32 kPercent = 100;
// The averages and the instantaneous value come in tenths of a unit, so 72 stands for 7.2.
constexpr u32 kTenths = 10;
constexpr std::size_t kDurationLength = 20;

// The scale maximum is in whole units, unlike the averages, which are in tenths.
struct EconomyUnit {
    Text text;
    u32 scaleMaximum;
};

constexpr EconomyUnit kMilesPerGallon{Text::UnitMilesPerGallon, 40};
constexpr EconomyUnit kLitresPer100Km{Text::UnitLitresPer100Km, 30};
constexpr EconomyUnit kKmPerLitre{Text::UnitKmPerLitre, 20};

// By the vehicle's information code, from 1 on.
constexpr std::array kStartStopMessages{
    Text::StartStopEngineStopped,
    Text::StartStopPressClutch,
    Text::StartStopPressBrake,
    Text::StartStopPressAnyPedal,
    Text::StartStopSelectNeutral,
    Text::StartStopSelectPark,
    Text::StartStopStarting,
    Text::StartStopRestartManually,
    Text::StartStopSwitchedOff,
    Text::StartStopUnavailable,
    Text::StartStopSelectNeutralToStop,
    Text::StartStopReleaseClutch,
    Text::StartStopNormalOperation,
    Text::StartStopWarmingUp,
    Text::StartStopCabinHeating,
    Text::StartStopCabinCooling,
    Text::StartStopDemisting,
    Text::StartStopCharging,
    Text::StartStopOutsideTemperature,
    Text::StartStopAccessoryUse,
    Text::StartStopSteering,
    Text::StartStopBeltUnbuckled,
    Text::StartStopDoorOpen,
    Text::StartStopGradient,
    Text::StartStopSelectedGear,
    Text::StartStopBrakeVacuum,
    Text::StartStopTrailer,
    Text::StartStopTrailer,
    Text::StartStopAltitude,
    Text::StartStopPressBrakeHarder,
    Text::StartStopFault,
};

tHmiPageAnim nextTransition = tHmiPageAnim::None;

bool isMetric() { return u8FuelUnits != 0; }

// While the vehicle stands, the instantaneous value is a flow.
bool isPerHour() { return u8FuelIFEDisplayType != 0; }

// The choice between the two metric units counts only once the units are metric; otherwise it is
// ignored.
const EconomyUnit& economyUnit() {
    if (!isMetric()) {
        return kMilesPerGallon;
    }
    return u8FuelMetricUnits != 0 ? kLitresPer100Km : kKmPerLitre;
}

// A moving vehicle gets the same unit as the average; a flow needs litres or gallons per hour
// instead.
Text instantaneousUnit() {
    if (!isPerHour()) {
        return economyUnit().text;
    }
    return isMetric() ? Text::UnitLitresPerHour : Text::UnitGallonsPerHour;
}

// The ring search returns its starting page when it finds no other, so this says nothing about
// whether the page itself is available.
bool hasOtherPages(FuelPage page) {
    return neighbour(page, Step::Down, FuelPage::AutoStartStop) != page;
}

// Both arrows appear or neither does, because the ring wraps: with just two pages, Up and Down
// both lead to the other one.
FuelPageFrame frameOf(FuelPage page, Text headline) {
    const bool arrows = hasOtherPages(page);
    FuelPageFrame frame{.upArrow = arrows, .downArrow = arrows, .layout = regionalLayout()};
    HmiTextGet(headline, frame.headline);
    HmiTextGet(Text::HoldOkToReset, frame.bottom);
    return frame;
}

void UpdateFuelEconomyPage(tHmiPageAnim transition) {
    tFuelEconomyPage page{
        .frame = frameOf(FuelPage::Economy, Text::FuelEconomy),
        .average = {.tenths = u16FuelAFE, .status = ValueStatus{u8FuelAFEStatus}},
        .instantaneous = {.tenths = u16FuelIFE, .status = ValueStatus{u8FuelIFEStatus}},
        .scaleMaximum = economyUnit().scaleMaximum,
    };
    // Must follow frameOf, which has put in the regional layout. The scale maximum stays that of
    // the economy unit even when the value is a flow per hour.
    if (u8FuelIFENumericConfig != 0 || isPerHour()) {
        page.frame.layout = PageLayout::InstantValue;
    }
    HmiTextGet(economyUnit().text, page.average.unit);
    HmiTextGet(instantaneousUnit(), page.instantaneous.unit);
    HmiViewFuelEconomyShow(page, transition);
}

void UpdateFuelHistoryPage(tHmiPageAnim transition) {
    const u32 maximum = economyUnit().scaleMaximum;
    // The history bars come in whole units, so they are scaled without the tenths: 15 on a scale
    // of 30 gives 15 * 100 / 30 = 50 percent.
    const auto bar = [maximum](u8 value, u8 status) {
        return tFuelHistoryBar{.percent = value * kPercent / maximum, .shown = status != 0};
    };
    // The average is in tenths, so the maximum is multiplied by ten to match: 72 on a scale of 30
    // gives 7200 / 300 = 24 percent.
    tFuelHistoryPage page{
        .frame = frameOf(FuelPage::History, Text::FuelHistory),
        .average = {.value = economyText(u16FuelAFE, ValueStatus{u8FuelAFEStatus})},
        .scaleBottom = {L"0"},
        .averagePercent = u16FuelAFE * kPercent / (maximum * kTenths),
        .bars = {bar(u8FuelHistoryBarGraph1, u8FuelHistoryBarGraphStatus1),
                 bar(u8FuelHistoryBarGraph2, u8FuelHistoryBarGraphStatus2),
                 bar(u8FuelHistoryBarGraph3, u8FuelHistoryBarGraphStatus3),
                 bar(u8FuelHistoryBarGraph4, u8FuelHistoryBarGraphStatus4)},
    };
    HmiTextGet(Text::FuelHistoryDuration, std::span(page.duration).first(kDurationLength));
    HmiTextGet(economyUnit().text, page.average.unit);
    // The labels follow the unit, for example 30 and 15 for litres per 100 km. The three maxima
    // are even, so the middle label is exact.
    formatText(page.scaleTop, L"%lu", maximum);
    formatText(page.scaleMiddle, L"%lu", maximum / 2);
    HmiViewFuelHistoryShow(page, transition);
}

void UpdateAverageSpeedPage(tHmiPageAnim transition) {
    tAvgSpeedPage page{.frame = frameOf(FuelPage::AverageSpeed, Text::AverageSpeed)};
    // The figure gives way to dashes while the odometer status is unknown, whatever average has
    // been received.
    if (odometerStatus() == OdometerStatus::Unknown) {
        copyText(page.speed.value, L"---.-");
    } else {
        formatTenths(page.speed.value, u16AverageSpeed);
    }
    HmiTextGet(isMetric() ? Text::UnitKmPerHour : Text::UnitMilesPerHour, page.speed.unit);
    HmiViewAvgSpeedShow(page, transition);
}

// Has no line about holding Ok, in keeping with the chart, which starts no reset on this page.
void UpdateAutoStartStopPage(tHmiPageAnim transition) {
    const bool arrows = hasOtherPages(FuelPage::AutoStartStop);
    tLhs2LinePage page{.upArrow = arrows, .downArrow = arrows, .lines = {kAbsentLine, kAbsentLine}};
    HmiTextGet(Text::AutoStartStop, page.headline);
    // Codes count from 1, so code 3 picks index 2, the request to press the brake. Code 0 and
    // codes past the end of the table leave both lines absent.
    if (u8InfoAutoStartStop >= 1 && u8InfoAutoStartStop <= kStartStopMessages.size()) {
        const Text message = kStartStopMessages[u8InfoAutoStartStop - 1];
        HmiTextGetLines(message, page.lines);
    }
    HmiViewLhs2LinePageShow(page, transition);
}

} // namespace

// A value that names no page ends in false, so the chart, on finding one in the page memory, falls
// back to the first available page.
bool isAvailable(FuelPage page) {
    switch (page) {
    case FuelPage::Economy: return u8FuelIFEConfig != 0;
    case FuelPage::History: return u8FuelHistoryConfig != 0;
    case FuelPage::AverageSpeed: return u8AverageSpeedConfig != 0;
    case FuelPage::AutoStartStop: return u8AutoStartStopConfig != 0;
    }
    return false;
}

// The ring search leaves out its starting page, so Economy is tested separately to cover all four.
bool IsAnyFuelPageAvailable() {
    return isAvailable(FuelPage::Economy) || hasOtherPages(FuelPage::Economy);
}

FuelPage GetLastFuelPage() { return FuelPage{u8LastFuelPageStatus}; }

void SetLastFuelPage(FuelPage page) { u8LastFuelPageStatus = static_cast<u8>(page); }

bool IsLastFuelPageAvailable() {
    return GetLastFuelPage() > FuelPage::AutoStartStop || isAvailable(GetLastFuelPage());
}

void SetFuelPageRequest(tHmiPageAnim transition) { nextTransition = transition; }

void UpdateFuelPage(FuelPage page) {
    // Taking the transition also clears it, so a later redraw for new data or another language is
    // not animated as a page turn.
    const tHmiPageAnim transition = std::exchange(nextTransition, tHmiPageAnim::None);
    switch (page) {
    case FuelPage::Economy: UpdateFuelEconomyPage(transition); break;
    case FuelPage::History: UpdateFuelHistoryPage(transition); break;
    case FuelPage::AverageSpeed: UpdateAverageSpeedPage(transition); break;
    case FuelPage::AutoStartStop: UpdateAutoStartStopPage(transition); break;
    }
}

// Every page but AverageSpeed takes the fuel branch; the chart keeps AutoStartStop from getting
// here.
void SendFuelResetCmd(FuelPage page) {
    if (page == FuelPage::AverageSpeed) {
        sbus::send(Signal::AverageSpeedResetCmd, 1);
    } else {
        // Both pages show the same average, so they are reset together.
        sbus::send({{Signal::FuelEconomyResetCmd, 1}, {Signal::FuelHistoryResetCmd, 1}});
    }
}
