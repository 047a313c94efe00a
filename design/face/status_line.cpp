// The bottom line of the centre column, and the hairlines that divide the column.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/texts/fields.h"
#include "design/theme.h"

namespace design {
namespace {

constexpr Box column(int x, int width) {
    return {layout::kStatusArea.x + x, layout::kStatusArea.y, width, layout::kStatusArea.height};
}

constexpr TextStyle style(Colour colour, Align align) {
    return {.size = theme::kFontHeadline, .colour = colour, .align = align};
}

void outsideTemperature(Group group) {
    group.text("oat_text", column(-10, 48), style(theme::kText, Align::Right));
    const Deck units = group.deck("oat_units_deck");
    const TextStyle unit = style(theme::kTextSecondary, Align::Left);
    units.card(OatUnits::Fahrenheit).label("°F", column(43, 30), unit);
    units.card(OatUnits::Celsius).label("°C", column(43, 30), unit);
}

// The dim leading zeros start where the first of five whole digits would.
void odometer(Group group) {
    constexpr int kValueEnd = 356;
    constexpr int kValueWidth = 110;
    constexpr int kFiveDigitsAndATenth = 79;
    group.text("odometer_prefix_text", column(kValueEnd - kFiveDigitsAndATenth, 56),
               style(theme::kTextDisabled, Align::Left));
    group.text("odometer_text", column(kValueEnd - kValueWidth, kValueWidth),
               style(theme::kText, Align::Right));
    group.text("odometer_units_text", column(kValueEnd + 6, field("OdometerUnit").width),
               style(theme::kTextSecondary, Align::Left));
}

} // namespace

void statusLine(Group layer) {
    outsideTemperature(layer.fade("oat_opacity"));
    layer.fade("compass_opacity")
        .text("compass_text", column(165, field("Compass").width),
              style(theme::kText, Align::Centre));
    odometer(layer.fade("odometer_opacity"));
}

// The lower one comes with the gauges above it; the upper one while any page is open.
void dividers(Group layer) {
    const auto hairline = [](int y) {
        return Box{layout::kStatusArea.x, y, layout::kStatusArea.width, 1};
    };
    const Group background = layer.toggle("background_visible");
    background.fade("fuel_gauge_opacity")
        .rectangle(hairline(layout::kStatusArea.y - 3), theme::kDivider);
    background.fade("background_animation_opacity")
        .rectangle(hairline(layout::kGaugeArea.y - 1), theme::kDivider);
}

} // namespace design
