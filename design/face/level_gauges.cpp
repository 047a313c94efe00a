// The engine temperature and fuel bars, and the distance to empty above the latter.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/theme.h"

namespace design {
namespace {

constexpr int kBarWidth = 96;
constexpr int kBarHeight = 8;
constexpr Point kSymbolToBar{97, 0};
constexpr Box kTemperatureBar =
    centredAt(layout::kCoolantSymbol + kSymbolToBar, kBarWidth, kBarHeight);
constexpr Box kFuelBar = centredAt(layout::kFuelSymbol - kSymbolToBar, kBarWidth, kBarHeight);
constexpr int kTextHeight = 26;

// The views' clip table counts the tank as empty and as full at these levels.
constexpr int kFuelEmpty = 40;
constexpr int kFuelFull = 660;
constexpr int kOverheating = 600;

constexpr TextStyle caption(Align align) {
    return {.size = theme::kFontCaption, .colour = theme::kTextSecondary, .align = align};
}

// The line of text above a bar.
constexpr Box above(Box bar) { return {bar.x, layout::kGaugeArea.y + 3, bar.width, kTextHeight}; }

// Moves its content from the bar's left end to its right end.
Group travelling(Group group, const std::string& name, int empty, int full) {
    return group.states(name, {{.value = empty}, {.value = full, .x = kBarWidth}});
}

// The fill is a rectangle, so that it can change colour; it slides in from the left.
void fill(Group moving, Box bar) { moving.rectangle(bar.moved({-bar.width, 0}), theme::kText); }

void roundEnds(Group gauge, Box bar) {
    constexpr int kBorder = 4;
    Drawing corners("bar_corners", bar.width, bar.height);
    corners.rectangle(corners.area().inset(-kBorder, -kBorder), stroked(theme::kBlack, kBorder),
                      kBorder + bar.height / 2.0);
    gauge.picture(corners, bar.centre());
}

void pointer(Group moving, Box bar) {
    moving.rectangle(centredAt({bar.x, bar.centre().y}, 2, bar.height + 6), theme::kText);
}

void scaleEnds(Group gauge, Box bar, const std::string& prefix, int bottomWidth, int topWidth) {
    constexpr int kGap = 6;
    const int y = bar.centre().y - kTextHeight / 2;
    gauge.text(prefix + "_bottom_scale_text",
               {bar.x - kGap - bottomWidth, y, bottomWidth, kTextHeight}, caption(Align::Right));
    gauge.text(prefix + "_top_scale_text", {bar.right() + kGap, y, topWidth, kTextHeight},
               caption(Align::Left));
}

// A language with units of its own has them in the odometer's text.
void distanceToEmpty(Group gauge) {
    constexpr Box kLine = above(kFuelBar);
    constexpr Box kValue{kLine.x - 4, kLine.y, 54, kLine.height};
    constexpr Box kUnit{kValue.right() + 5, kLine.y, 56, kLine.height};

    gauge.text("dte_value_text", kValue, caption(Align::Right));
    const Deck units = gauge.deck("dte_deck");
    units.cardFor({DteUnits::Miles, DteUnits::MilesAmerica})
        .label("mi", kUnit, caption(Align::Left));
    units.cardFor({DteUnits::Kilometres, DteUnits::KilometresAmerica})
        .label("km", kUnit, caption(Align::Left));
    units
        .cardFor({DteUnits::LocalMiles, DteUnits::LocalMilesAmerica, DteUnits::LocalKilometres,
                  DteUnits::LocalKilometresAmerica})
        .text("odometer_units_text", kUnit, caption(Align::Left));
}

} // namespace

void temperatureGauge(Group layer) {
    constexpr Box kBar = kTemperatureBar;
    const std::string level = "temp_gauge_full_scale";
    const Group gauge = layer.fade("temp_gauge_opacity");

    gauge.symbol("coolant-temperature", layout::kCoolantSymbol, layout::kGaugeSymbolSize,
                 theme::kTextSecondary);
    gauge.deck("eng_temp_icon_deck")
        .card(GaugeScale::Numbers)
        .label("°C", above(kBar), caption(Align::Centre));
    scaleEnds(gauge, kBar, "eng_temp", 24, 36);

    gauge.rectangle(kBar, theme::kTrack);
    const Group coloured =
        gauge.clip(kBar).states(level, {{.value = 0, .colour = theme::kAccent},
                                        {.value = kOverheating, .colour = theme::kRed}});
    fill(travelling(coloured, level, 0, kEngineTempFullScale), kBar);
    roundEnds(gauge, kBar);
    pointer(travelling(gauge.toggle("temp_gauge_pointer_opacity"), level, 0, kEngineTempFullScale),
            kBar);
}

void fuelGauge(Group layer) {
    constexpr Box kBar = kFuelBar;
    const std::string level = "fuel_gauge_full_scale";
    const Group gauge = layer.fade("fuel_gauge_opacity");

    // The pump is the low-fuel telltale as well.
    const Deck pump = gauge.deck("fuel_color_characteristics");
    for (const auto& [state, colour] : {std::pair{FuelColour::ByLevel, theme::kTextSecondary},
                                        {FuelColour::Low, theme::kAmber},
                                        {FuelColour::VeryLow, theme::kRed}}) {
        pump.card(state).symbol("gas-station", layout::kFuelSymbol, layout::kGaugeSymbolSize,
                                colour);
    }
    distanceToEmpty(gauge.fade("fuel_dte_opacity"));
    scaleEnds(gauge, kBar, "fuel", 24, 20);

    // The clip opens faster than the level rises, so it is the level that ends the fill.
    gauge.rectangle(kBar, theme::kTrack);
    const Group coloured =
        gauge.clip(kBar)
            .with(ClipAttribute::Width, "fuel_gauge_clip_width")
            .states("fuel_color_characteristics",
                    {{.value = static_cast<int>(FuelColour::ByLevel), .colour = theme::kAccent},
                     {.value = static_cast<int>(FuelColour::Low), .colour = theme::kAmber},
                     {.value = static_cast<int>(FuelColour::VeryLow), .colour = theme::kRed}});
    fill(travelling(coloured, level, kFuelEmpty, kFuelFull), kBar);
    roundEnds(gauge, kBar);
    pointer(travelling(gauge.toggle("fuel_gauge_pointer_opacity"), level, kFuelEmpty, kFuelFull),
            kBar);
}

} // namespace design
