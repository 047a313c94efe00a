// The fuel economy, fuel history and average speed pages.
#include "design/screens/lhs_pages.h"

namespace design {
namespace {

constexpr const char* kLayout = "fuel_layout";
constexpr Field kScaleNumber{.name = {}, .size = theme::kFontCaption, .width = 36};
constexpr int kSignX = 104;

// From the bottom of a scale to its top.
constexpr std::array kScaleNames{"_scale_bottom_text", "_scale_middle_text", "_scale_top_text"};

// Carries its content along a scale as the value goes from 0 to full.
Group alongScale(Group group, const std::string& name, Point travel) {
    // Between the two states the offset grows evenly, so half of kEconomyBarFull gives half the
    // travel. A negative travel moves the content left or up.
    const Spot end = travel;
    return group.states(name, {{.value = 0}, {.value = kEconomyBarFull, .x = end.x, .y = end.y}});
}

} // namespace

void averageSign(Group group, const std::string& layoutName, Point centre) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 28;
    constexpr Spot kMiddle{kWidth / 2.0, kHeight / 2.0};
    constexpr double kRadius = 9;
    constexpr double kSlashDegrees = 40;
    constexpr Paint kPen = stroked(theme::kTextSecondary, 2.2);

    Drawing word("average_word", kWidth, kHeight);
    word.lettering("AVG", kMiddle, 20, theme::kTextSecondary, Weight::Medium);
    Drawing circle("average_circle", kWidth, kHeight);
    // The negative radius gives the opposite end of the slash, which reaches 13.5 pixels from the
    // middle on both sides and so stands out 4.5 beyond the circle.
    circle.circle(kMiddle, kRadius, kPen)
        .line(polar(kMiddle, -1.5 * kRadius, kSlashDegrees),
              polar(kMiddle, 1.5 * kRadius, kSlashDegrees), kPen);

    // Both forms are drawn on the same 40 by 28 area, so the sign keeps its place when the layout
    // changes.
    const Deck layouts = group.deck(layoutName);
    layouts.card(PageLayout::America).picture(word, centre);
    layouts.cardFor({PageLayout::International, PageLayout::InstantValue}).picture(circle, centre);
}

// The average stands above the bar, and its marker on it; the bar is the economy of the moment.
void fuelEconomyPage(Group page) {
    constexpr Point kAverage{256, 172};
    constexpr Box kBar = centredAt({lhs::kMiddle, 228}, 3 * kEconomyBarFull, 12);
    constexpr int kScaleY = 251;
    constexpr Point kInstant{kAverage.x, 267};
    constexpr int kRiseForInstant = 17;

    // Everything in this group rises by 17 pixels to make room for the instant reading: the
    // scale's numbers, for one, go from y = 251 to 234.
    const Group upper = page.states(
        kLayout, {{.value = static_cast<int>(PageLayout::International)},
                  {.value = static_cast<int>(PageLayout::InstantValue), .y = -kRiseForInstant}});
    averageSign(upper, kLayout, {kSignX, kAverage.y});
    reading(upper, "eco_cons_avg_val_text", "eco_cons_avg_unt_text", kAverage,
            {.size = theme::kFontFigure, .width = 132});

    progressBar(upper, "eco_ife", kEconomyBarFull, kBar);
    // The bar is three pixels wide for each step of kEconomyBarFull, so the marker moves three
    // pixels a step and reaches the right end at the full value.
    arrow(alongScale(upper, "eco_afe", {kBar.width, 0}), {kBar.x, kBar.y - 8}, Heading::Down,
          theme::kText);
    // The names run from the bottom of the scale to its top, which is from left to right here: at
    // the start, the middle and the end of the bar.
    int x = kBar.x;
    for (const char* name : kScaleNames) {
        centredText(upper, std::string("eco") + name, kScaleNumber, {x, kScaleY},
                    theme::kTextSecondary);
        x += kBar.width / 2;
    }

    // Added to the page and not to the raised group, so it stays at y = 267.
    reading(page.deck(kLayout).card(PageLayout::InstantValue), "eco_cons_inst_val_text",
            "eco_cons_inst_unt_text", kInstant,
            {.size = theme::kFontLarge, .colour = theme::kAccent});
}

void fuelHistoryPage(Group page) {
    constexpr Point kAverage{240, 144};
    // The height equals kEconomyBarFull, so one step of a value is one pixel. Another height would
    // need the clip values scaled to match.
    constexpr Box kChart{126, 175, 208, kEconomyBarFull};
    constexpr int kBars = 4;
    constexpr int kBarPitch = kChart.width / kBars;
    constexpr int kBarWidth = 34;
    constexpr Point kDuration{kChart.centre().x, 272};

    averageSign(page, kLayout, {kChart.x + 10, kAverage.y});
    reading(page, "hist_avg_val_text", "hist_avg_unt_text", kAverage,
            {.size = theme::kFontLarge, .width = 82});

    // Goes upwards from the bottom edge, because kScaleNames begins with the lowest number.
    int y = kChart.bottom();
    for (const char* name : kScaleNames) {
        page.rectangle({kChart.x, y, kChart.width, 1}, theme::kTrack);
        centredText(page, std::string("hist") + name, kScaleNumber, {kSignX, y},
                    theme::kTextSecondary);
        y -= kChart.height / 2;
    }
    for (int index = 0; index < kBars; ++index) {
        const std::string name = "hist_afe" + std::to_string(index + 1);
        // Centres each bar in its share of the chart: the pitch is 208 / 4 = 52, which leaves 9
        // pixels on either side of 34, so the first bar starts at x = 135 and the second at 187.
        const Box bar{kChart.x + index * kBarPitch + (kBarPitch - kBarWidth) / 2, kChart.y,
                      kBarWidth, kChart.height};
        // The rectangle always has the chart's full height; the clip's height, set at run time,
        // decides how much of it is seen.
        page.toggle(name + "_deck")
            .clip(bar)
            .with(ClipAttribute::Height, name + "_clip")
            .rectangle(bar, theme::kAccent);
    }
    // The travel is negative because y grows downwards. Line and arrow share the group, so they
    // rise together, and they come after the bars to be drawn over them.
    const Group average = alongScale(page, "hist_afe", {0, -kChart.height});
    average.rectangle({kChart.x, kChart.bottom() - 1, kChart.width, 2}, theme::kText);
    arrow(average, {kChart.right() + 6, kChart.bottom()}, Heading::Left, theme::kText);

    centredText(page, "hist_duration_text", field("FuelDuration"), kDuration,
                theme::kTextSecondary);
}

void averageSpeedPage(Group page) {
    constexpr Field kSpeed{.name = {}, .size = theme::kFontHero, .width = 200};
    // The same layout variable as on the fuel pages chooses the form of the sign here.
    averageSign(page, kLayout, {lhs::kMiddle, 154});
    centredText(page, "avg_spd_val_text", kSpeed, {lhs::kMiddle, 203});
    centredText(page, "avg_spd_unit_text", field("Unit"), {lhs::kMiddle, 248},
                theme::kTextSecondary);
}

} // namespace design
