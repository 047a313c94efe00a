// Turn-by-turn guidance and the compass.
#include "design/screens/infotainment_pages.h"

namespace design {
namespace {

constexpr Point kTurnIcon{info::kMiddle, 171};
constexpr int kRoomForBar = 28;
constexpr Box kBar = centredAt(kTurnIcon + Point{68, 2}, 14, kDistanceBarFull);
constexpr Point kDistance{info::kMiddle + 22, 251};
constexpr int kDistanceWidth = 160;

constexpr Point kRoseCentre{info::kMiddle, 196};
constexpr int kRoseRadius = 104;
constexpr int kLetterRadius = 67;
constexpr int kLetterBox = 36;
constexpr int kTickDegrees = 15;
constexpr double kFullTurn = 360;

struct Lettering {
    CompassLettering card;
    std::array<const char*, 4> letters; // clockwise from north
};

constexpr Lettering kLetterings[] = {
    {CompassLettering::English, {"N", "E", "S", "W"}},
    {CompassLettering::Romance, {"N", "E", "S", "O"}},
    {CompassLettering::DanishNorwegian, {"N", "Ø", "S", "V"}},
    {CompassLettering::Swedish, {"N", "Ö", "S", "V"}},
    {CompassLettering::German, {"N", "O", "S", "W"}},
    {CompassLettering::Dutch, {"N", "O", "Z", "W"}},
    {CompassLettering::Russian, {"С", "В", "Ю", "З"}},
    {CompassLettering::Turkish, {"K", "D", "G", "B"}},
    {CompassLettering::Czech, {"S", "V", "J", "Z"}},
    {CompassLettering::ChineseSimplified, {"北", "东", "南", "西"}},
    {CompassLettering::ChineseTraditional, {"北", "東", "南", "西"}},
};

void distanceBar(Group group) {
    const double radius = kBar.width / 2.0;
    group.panel(kBar, filled(theme::kTrack), radius);
    group.clip(kBar)
        .with(ClipAttribute::Height, "navigation_distance_bar_height")
        .panel(kBar, filled(theme::kNavigation), radius);
}

Drawing rose() {
    Drawing drawing("compass_rose",
                    centredAt(kRoseCentre, 2 * kRoseRadius + 6, 2 * kRoseRadius + 6));
    drawing.circle(kRoseCentre, kRoseRadius, stroked(theme::kTrack, 2));
    for (int degrees = 0; degrees < kFullTurn; degrees += kTickDegrees) {
        const bool heading = degrees % static_cast<int>(kFullTurn / kCompassHeadings) == 0;
        drawing.line(polar(kRoseCentre, kRoseRadius - 5, degrees),
                     polar(kRoseCentre, kRoseRadius - (heading ? 15 : 10), degrees),
                     heading ? stroked(theme::kText, 3) : stroked(theme::kTextDisabled, 2));
    }
    return drawing;
}

// Text cannot be turned, and reads better upright anyway, so a letter rides round on the rose.
Group ridingAt(Group group, double bearing) {
    constexpr int kKeyStep = kCompassTurn / 24;
    std::vector<Key> keys;
    for (int value = -kCompassTurn; value <= kCompassTurn; value += kKeyStep) {
        const Spot spot = polar({0, 0}, kLetterRadius, bearing - value * kFullTurn / kCompassTurn);
        keys.push_back({.value = value, .x = spot.x, .y = spot.y});
    }
    return group.states("compass", keys);
}

void letters(Group page) {
    constexpr std::size_t kPoints = 4;
    for (std::size_t point = 0; point < kPoints; ++point) {
        const Deck deck =
            ridingAt(page, kFullTurn / kPoints * static_cast<double>(point)).deck("compass_deck");
        for (const Lettering& lettering : kLetterings) {
            deck.card(lettering.card)
                .label(lettering.letters[point], centredAt(kRoseCentre, kLetterBox, kLetterBox),
                       {.size = theme::kFontLarge,
                        .colour = point == 0 ? theme::kNavigation : theme::kText});
        }
    }
}

} // namespace

void guidancePage(Group page) {
    headline(page, "navigation_street_text", field("InfoHeadline"), info::kHeadline,
             theme::kNavigation);
    turnIcons(page.states("navigation_distance_bar_visible",
                          {{.value = 0}, {.value = 1, .x = -kRoomForBar}})
                  .deck("navigation_icons_deck"),
              kTurnIcon);
    distanceBar(page.toggle("navigation_distance_bar_visible"));
    reading(page, "navigation_distance_value_text", "navigation_distance_units_text", kDistance,
            {.size = theme::kFontFigure, .width = kDistanceWidth});
    page.declare("navigation_distance_status"); // the distance has one look only
}

void compassPage(Group page) {
    page.states("compass",
                {{.value = -kCompassTurn, .angle = kFullTurn},
                 {.value = kCompassTurn, .angle = -kFullTurn}},
                {.pivot = kRoseCentre})
        .picture(rose());
    letters(page);

    constexpr int kPointerSize = 56;
    fromValue(page, "compass_deck", 0)
        .symbol("navigation", kRoseCentre, kPointerSize, theme::kNavigation);
    page.deck("compass_deck")
        .card(CompassLettering::NoHeading)
        .symbol("crosshairs-question", kRoseCentre, kPointerSize, theme::kTextDisabled);
}

} // namespace design
