// The cycling and the dedicated reconfigurable telltales.
#include "design/layout.h"
#include "design/screens/screens.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "display/hmi_view/screens/warning_decks.h"

#include <span>

namespace design {
namespace {

using enum TelltaleCode;
using theme::kAmber;
using theme::kGreen;
using theme::kRed;

struct TelltaleRow {
    TelltaleCode code;
    Symbol symbol;
};

constexpr Symbol kShiftUp{"arrow-up-bold", kGreen};
constexpr Symbol kShiftDown{"arrow-down-bold", kGreen};

// clang-format off
constexpr TelltaleRow kCycling[] = {
    {Door,              {"door-ajar",           kRed}},
    {OilPressure,       {"oil",                 kRed}},
    {Charging,          {"car-battery",         kRed}},
    {WaterInFuel,       {"water-in-fuel",       kAmber}},
    {Frost,             {"snowflake",           kAmber}},
    {Ice,               {"snowflake-alert",     kRed}},
    {WasherFluid,       {"wiper-wash",          kAmber}},
    {Powertrain,        {"wrench",              kAmber}},
    {LaneDepartureOff,  {"lane-keeping",        kAmber, "OFF"}},
    {BlindSpotOff,      {"blind-spot",          kAmber, "OFF"}},
    {HeaterTimer,       {"fan-clock",           kGreen}},
    {Heater,            {"heat-wave",           kAmber}},
    {Tailgate,          {"tailgate-ajar",       kRed}},
    {BootLid,           {"boot-ajar",           kRed}},
    {EngineTemperature, {"coolant-temperature", kRed}},
    {Bonnet,            {"bonnet-ajar",         kRed}},
    {SteeringAmber,     {"steering-alert",      kAmber}},
    {SteeringRed,       {"steering-alert",      kRed}},
    {TestMode,          {"car-cog",             kAmber}},
};

constexpr TelltaleRow kAutoHold[] = {
    {AutoHoldActive,    {"car-brake-hold",      kGreen}},
    {AutoHoldFault,     {"car-brake-hold",      kAmber}},
};

constexpr TelltaleRow kAutoHighBeam[] = {
    {AutoHighBeam,      {"car-light-high",      kGreen, "AUTO"}},
};

constexpr TelltaleRow kAutomaticShift[] = {
    {ShiftUp,           kShiftUp},
    {ShiftDown,         kShiftDown},
    {Overspeed,         {"overspeed",           kRed}},
};
// clang-format on

void cards(Deck deck, std::span<const TelltaleRow> rows, Point centre, int size) {
    for (const auto& [code, symbol] : rows) {
        deck.card(code).picture(draw(symbol, size), centre);
    }
}

// A narrow symbol with a digit on its right.
Drawing withDigit(const Symbol& symbol, int digit, int size) {
    const int shrunk = size * 4 / 5;
    return Drawing(symbol.name, size, size)
        .symbol(symbol.name, {-size / 8, (size - shrunk) / 2, shrunk, shrunk}, symbol.colour)
        .lettering(std::to_string(digit), {size * 0.81, size / 2.0}, size * 0.7, symbol.colour,
                   Weight::Bold);
}

void cyclingTelltales(Group area) {
    constexpr int kSize = layout::kCyclingTelltaleSize;
    const auto& [left, right] = layout::kCyclingTelltales;
    const Deck first = area.deck("rtt_1_deck");
    cards(first, kCycling, left, kSize);
    cards(area.deck("rtt_2_deck"), kCycling, right, kSize);
    for (u8 belts = 0; belts <= kMostBeltsShown; ++belts) {
        const Symbol belt{"seatbelt", belts == 0 ? theme::kTextSecondary : kGreen};
        first.card(beltCountCode(belts)).picture(withDigit(belt, belts, kSize), left);
    }
}

void manualShift(Deck deck, Point centre, int size) {
    deck.card(kShiftUpAdvice).picture(draw(kShiftUp, size), centre);
    for (int code = kShiftUpAdvice + 1; code < kShiftDownAdvice; ++code) {
        deck.card(code).picture(withDigit(kShiftUp, code, size), centre);
    }
    deck.card(kShiftDownAdvice).picture(draw(kShiftDown, size), centre);
    for (int code = kShiftDownAdvice + 1; code <= kLastShiftAdvice; ++code) {
        deck.card(code).picture(withDigit(kShiftDown, code - kShiftDownAdvice, size), centre);
    }
}

} // namespace

void reconfigurableTelltales(Group area) {
    cyclingTelltales(area);

    constexpr int kSize = layout::kDedicatedTelltaleSize;
    const auto& [hold, manual, automatic, highBeam] = layout::kDedicatedTelltales;
    cards(area.deck("rtt_auto_hold_deck"), kAutoHold, hold, kSize);
    manualShift(area.deck("rtt_upshift_downshift_deck"), manual, kSize);
    cards(area.deck("rtt_gcc_upshift_downshift_automatic_deck"), kAutomaticShift, automatic, kSize);
    cards(area.deck("rtt_auto_highbeam_deck"), kAutoHighBeam, highBeam, kSize);
}

} // namespace design
