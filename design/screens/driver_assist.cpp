// The driver-assist page.
#include "design/screens/driver_assist.h"

#include "design/layout.h"
#include "design/screens/screens.h"

namespace design {
namespace {

constexpr Point kStatusLine{0, 82};
// Below the closed dial's unit, and between the ends of its scale.
constexpr Point kSetSpeed{-4, 116};
// Tied to the set speed, so that moving kSetSpeed takes the symbol along; its centre comes to x =
// -46, y = 115.
constexpr Point kTelltale = kSetSpeed + Point{-42, -1};
constexpr int kTelltaleSize = 28;

constexpr Point kDigitalSpeed{0, -12};
constexpr Point kDigitalUnit = kDigitalSpeed + Point{0, 42};
constexpr int kDropBelowSigns = 12;

enum class Function { Cruise, AdaptiveCruise, Limiter, AutomaticLimiter };

// A function's second mark stands to the left of its symbol.
Drawing telltale(Function function, Colour colour) {
    constexpr Box kSymbol = centredAt({}, kTelltaleSize, kTelltaleSize);
    constexpr int kMarkSize = 18;
    // Half of both widths sets the mark edge to edge with the symbol: centred at -(28 + 18) / 2 =
    // -23, it spans x = -32 to -14, where the symbol begins.
    constexpr Point kMark{-(kTelltaleSize + kMarkSize) / 2, 2};

    const bool cruise = function == Function::Cruise || function == Function::AdaptiveCruise;
    // The negative inset widens the drawing by the mark's width, because the mark lies outside
    // kSymbol. The symbol stays centred on the origin, so it keeps its place whether or not the
    // function has a mark.
    Drawing drawing("assist_telltale", kSymbol.inset(-kMarkSize, 0));
    drawing.symbol(cruise ? "car-cruise-control" : "car-speed-limiter", kSymbol, colour);
    if (function == Function::AdaptiveCruise) {
        drawing.symbol("car-back", centredAt(kMark, kMarkSize, kMarkSize), colour);
    } else if (function == Function::AutomaticLimiter) {
        drawing.lettering("A", kMark, kMarkSize, colour, Weight::Bold);
    }
    return drawing;
}

void telltales(Deck deck) {
    // Each function fills two cards with the same drawing in different colours, so a new function
    // needs a pair of DasTelltale values.
    const auto add = [&](Function function, DasTelltale active, DasTelltale standby) {
        deck.card(active).picture(telltale(function, theme::kGreen), kTelltale);
        deck.card(standby).picture(telltale(function, theme::kTextSecondary), kTelltale);
    };
    using enum DasTelltale;
    add(Function::Cruise, CruiseActive, CruiseStandby);
    add(Function::AdaptiveCruise, AdaptiveCruiseActive, AdaptiveCruiseStandby);
    add(Function::Limiter, LimiterActive, LimiterStandby);
    add(Function::AutomaticLimiter, AutomaticLimiterActive, AutomaticLimiterStandby);
}

Group dimmedBy(Group group, const std::string& name, Colour normal, Colour inactive) {
    return group.states(name, {{.value = 0, .colour = normal}, {.value = 1, .colour = inactive}});
}

void setSpeed(Group group) {
    constexpr Field kSpeed = field("SetSpeed");
    constexpr Field kUnit = field("Unit");
    // Half of both widths plus 4 leaves 4 pixels between the two boxes. With widths of 50 and 40,
    // say, the unit's centre is 49 to the right: the number ends at 25 and the unit begins at 29.
    constexpr Point kUnitCentre = kSetSpeed + Point{(kSpeed.width + kUnit.width) / 2 + 4, 1};
    centredText(dimmedBy(group, "das_lim_set_speed_inactive", theme::kGreen, theme::kTextSecondary),
                "das_lim_set_speed_text", kSpeed, kSetSpeed);
    dimmedBy(group, "das_lim_set_speed_unit_inactive", theme::kTextSecondary, theme::kTextDisabled)
        .text("das_lim_set_speed_unit_text", lineBox(kUnit, kUnitCentre),
              {.size = kUnit.size, .align = Align::Left});
}

void statusText(Group group) {
    const Group styled =
        group.states("das_lim_distance_bar_inactive",
                     {{.value = static_cast<int>(DasTextStyle::Normal), .colour = theme::kText},
                      {.value = static_cast<int>(DasTextStyle::Alert), .colour = theme::kRed}});
    centredText(styled, "das_lim_distance_bar_text", field("AssistStatus"), kStatusLine);
}

void digitalSpeed(Group card) {
    constexpr Field kDigits{.name = {}, .size = theme::kFontHero, .width = 100};
    // Number and unit share this group and so move together: with room for signs, their centres go
    // from y = -12 and 30 to 0 and 42.
    const Group group = card.states(
        "das_layout", {{.value = static_cast<int>(DasLayout::Simple)},
                       {.value = static_cast<int>(DasLayout::RoomForSigns), .y = kDropBelowSigns}});
    group.number("digital_speed_value_integer", lineBox(kDigits, kDigitalSpeed),
                 {.size = kDigits.size, .colour = theme::kText});
    centredText(group, "digital_speed_units_text", field("Unit"), kDigitalUnit,
                theme::kTextSecondary);
}

} // namespace

void driverAssist(Group area) {
    const Group dial = area.at(layout::kSpeedometerCentre);
    const Deck content = dial.deck("das_car_deck");
    assistRoad(content.card(DasContent::Road));
    digitalSpeed(content.card(DasContent::DigitalSpeed));

    // Card 0 is for the closed dial and card 1 for the opened one. The status text is on card 1
    // alone, while the telltale and the set speed hang from the dial and do not depend on this
    // deck.
    const Deck opened = dial.deck("das_background_deck");
    assistSigns(opened.card(0), false);
    const Group inside = opened.card(1);
    assistSigns(inside, true);
    statusText(inside.toggle("das_distance_text_deck"));

    telltales(dial.deck("das_telltale_1_deck"));
    setSpeed(dial.toggle("das_lim_text_deck"));
}

} // namespace design
