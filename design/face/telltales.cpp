// The fixed telltales. Each has a place of its own: lamps and driving aids in the upper row,
// safety and faults in the lower one.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/symbols.h"
#include "design/theme.h"

namespace design {
namespace {

using theme::kAmber;
using theme::kBlue;
using theme::kGreen;
using theme::kRed;

constexpr int kSize = 30;
constexpr Box kCell{0, 0, kSize, kSize};
// The number of columns in the upper and in the lower row. As they differ, lamps in the two rows
// do not stand exactly below each other.
constexpr int kColumns[] = {10, 11};

// The centre of a cell. The rows lie at a quarter and three quarters of the area's height, the
// columns at odd multiples of half a column's width. In an area 500 wide, column 2 of the upper
// row is at 5 * 500 / 20 = 125. Multiplying before dividing keeps the integer rounding from adding
// up along the row.
constexpr Point slot(int row, int column) {
    constexpr Box kArea = layout::kTelltaleArea;
    return {kArea.x + (2 * column + 1) * kArea.width / (2 * kColumns[row]),
            kArea.y + (2 * row + 1) * kArea.height / 4};
}

constexpr Point kBetweenGauges = layout::kGaugeArea.centre() - Point{0, 14};

// Covers the telltales that are one symbol in one colour. Those in the grid leave out the size and
// get kSize.
struct Telltale {
    const char* name;
    const char* symbol;
    Colour colour;
    Point centre;
    int size = kSize;
};

// The logic's fourth telltale, the malfunction indicator, has the name "engine_temp"; "lowbeam"
// is a failed dipped beam. The last two light up the symbols beside the gauges.
// clang-format off
constexpr Telltale kTelltales[] = {
    {"left_turn",         "arrow-left-bold",        kGreen, slot(0, 0)},
    {"front_fog",         "car-light-fog",          kGreen, slot(0, 2)},
    {"marker",            "car-parking-lights",     kGreen, slot(0, 4)},
    {"highbeam",          "car-light-high",         kBlue,  slot(0, 5)},
    {"lowbeam",           "car-light-alert",        kAmber, slot(0, 6)},
    {"glowplug",          "glow-plug",              kAmber, slot(0, 7)},
    {"towhaul",           "truck-trailer",          kAmber, slot(0, 8)},
    {"right_turn",        "arrow-right-bold",       kGreen, slot(0, 9)},
    {"battery",           "car-battery",            kRed,   slot(1, 0)},
    {"airbag",            "airbag",                 kRed,   slot(1, 1)},
    {"seat_belt",         "seatbelt",               kRed,   slot(1, 2)},
    {"parking_brake",     "car-brake-alert",        kRed,   slot(1, 4)},
    {"abs",               "car-brake-abs",          kAmber, slot(1, 5)},
    {"low_tire_pressure", "car-tire-alert",         kAmber, slot(1, 6)},
    {"engine_temp",       "engine",                 kAmber, slot(1, 7)},
    {"gripfast",          "car-traction-control",   kAmber, slot(1, 8)},
    {"brake_hazard",      "car-brake-low-pressure", kRed,   slot(1, 10)},
    {"info",              "information-outline",    kAmber, kBetweenGauges,         layout::kGaugeSymbolSize},
    {"coolant_temp",      "coolant-temperature",    kRed,   layout::kCoolantSymbol, layout::kGaugeSymbolSize},
    {"fuel_level",        "gas-station",            kAmber, layout::kFuelSymbol,    layout::kGaugeSymbolSize},
};
// clang-format on

constexpr Point kStartStopSlot = slot(0, 1);
// The columns kept here, 1 and 3 in the upper row and 3 and 9 in the lower, are the ones that
// kTelltales leaves free. A new entry there must not take them, or two lamps would share a place.
constexpr Point kRearFogSlot = slot(0, 3);
constexpr Point kParkBrakeSlot = slot(1, 3);
constexpr Point kStabilityOffSlot = slot(1, 9);

// Values of "auto_start_stop_deck".
enum class StartStop { Stopped = 1, Unavailable = 2, Fault = 3 };

// The name becomes part of the value's name: "left_turn" is driven by
// "left_turn_telltale_opacity". Renaming a telltale therefore cuts it off from its value.
Group lit(Group layer, const std::string& name) { return layer.fade(name + "_telltale_opacity"); }

// Shrinks the symbol from 30 to 22 to make room for the word beneath it. The symbol begins at y =
// -1, just outside the cell, which is why the drawing's box is one larger on each side.
Drawing withWord(const std::string& symbol, const std::string& word, Colour colour) {
    constexpr int kSymbolSize = 22;
    return Drawing(symbol, kCell.inset(-1, -1))
        .symbol(symbol, {(kSize - kSymbolSize) / 2, -1, kSymbolSize, kSymbolSize}, colour)
        .lettering(word, Point{kSize / 2, 26}, 12, colour, Weight::Bold);
}

// Needs no opacity of its own, as the deck's value alone selects what is seen; a value without a
// card here draws nothing.
void startStop(Group layer) {
    const Deck deck = layer.deck("auto_start_stop_deck");
    deck.card(StartStop::Stopped).symbol("refresh-auto", kStartStopSlot, kSize, kGreen);
    // The stroke takes the symbol's colour, so that the grey and the amber form differ in nothing
    // else.
    const auto struckOut = [](Colour colour) {
        return Drawing("start_stop_off", kCell)
            .symbol("refresh-auto", kCell, colour)
            .line(Point{4, kSize - 4}, Point{kSize - 6, 4}, stroked(colour, 2.5));
    };
    deck.card(StartStop::Unavailable).picture(struckOut(theme::kTextSecondary), kStartStopSlot);
    deck.card(StartStop::Fault).picture(struckOut(kAmber), kStartStopSlot);
}

} // namespace

// Gives each telltale a group of its own, so that they can be lit in any combination. The table
// covers the simple ones; those after it need a composed picture or a choice between symbols.
void telltales(Group layer) {
    for (const Telltale& telltale : kTelltales) {
        lit(layer, telltale.name)
            .symbol(telltale.symbol, telltale.centre, telltale.size, telltale.colour);
    }
    // The front fog lamp has the same symbol in green; the mirroring and the amber tell this one
    // apart.
    lit(layer, "rear_fog")
        .picture(draw({.name = "car-light-fog", .colour = kAmber, .mirrored = true}, kSize),
                 kRearFogSlot);
    lit(layer, "gripfast_off")
        .picture(withWord("car-traction-control", "OFF", kAmber), kStabilityOffSlot);

    // Two values act together: the opacity decides whether the lamp is lit, the deck whether it is
    // the symbol with the word or the symbol alone.
    const Deck parkBrake = lit(layer, "electric_park_brake").deck("epb_ece_deck");
    parkBrake.card(ParkBrakeSymbol::Standard)
        .picture(withWord("car-brake-parking", "PARK", kRed), kParkBrakeSlot);
    parkBrake.card(ParkBrakeSymbol::Ece).symbol("car-brake-parking", kParkBrakeSlot, kSize, kRed);

    startStop(layer);
}

} // namespace design
