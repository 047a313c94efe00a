// The trip computer: distance, average economy and time, each behind its sign.
#include "design/screens/lhs_pages.h"

namespace design {
namespace {

constexpr int kSignX = 98;
constexpr int kSignSize = 28;
constexpr int kJointX = 270;
constexpr ReadingStyle kStyle{.width = 156};

constexpr int kDistanceY = 156;
constexpr int kEconomyY = 204;
constexpr int kClockY = 252;

} // namespace

void tripPage(Group page) {
    page.symbol("map-marker-distance", {kSignX, kDistanceY}, kSignSize, theme::kTextSecondary);
    reading(page, "trip_dist_val_text", "trip_dist_unit_text", {kJointX, kDistanceY}, kStyle);

    averageSign(page, "trip_layout", {kSignX, kEconomyY});
    reading(page, "trip_afe_val_text", "trip_afe_unit_text", {kJointX, kEconomyY}, kStyle);

    const Field clock{.name = {}, .size = kStyle.size, .width = kStyle.width};
    page.symbol("clock-outline", {kSignX, kClockY}, kSignSize, theme::kTextSecondary);
    page.text("trip_clk_val_text", lineBox(clock, {kJointX - clock.width / 2, kClockY}),
              {.size = clock.size, .colour = theme::kText, .align = Align::Right});
}

} // namespace design
