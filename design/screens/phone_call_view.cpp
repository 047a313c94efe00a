// The call page. Without its own headline it is the three-line select list.
#include "design/screens/infotainment_pages.h"

namespace design {
namespace {

constexpr int kIconSize = 26;
constexpr int kIconRoom = kCallerWidth - kCallerWidthBesideIcon;
constexpr int kDurationWidth = 90;
constexpr List kChoices{.first = info::choiceRow(138), .rows = kInfoChoices};

void callHeadline(Group group) {
    const int y = info::kHeadline.y;
    info::rule(group, theme::kPhone);
    info::phoneIcons(group.deck("phone_icon_deck"), {info::kLeft + kIconSize / 2, y}, kIconSize,
                     theme::kPhone);

    const Field caller = info::line(theme::kFontHeadline, kCallerWidth);
    group.states("phone_icon_deck", {{.value = 0}, {.value = 1, .x = kIconRoom}})
        .text("phone_headline_text", lineBox(caller, {info::kLeft + caller.width / 2, y}),
              {.size = caller.size, .colour = theme::kPhone, .align = Align::Left})
        .with(TextAttribute::MaxPixelCount, "phone_headline_max_pixel_count");

    const Field time = info::line(theme::kFontCaption, kDurationWidth);
    group.text("phone_duration_text",
               lineBox(time, {info::kLeft + info::kWidth - time.width / 2, y + 1}),
               {.size = time.size, .align = Align::Right});
}

} // namespace

void callPage(Group page) {
    callHeadline(page.toggle("phone_duration_visibility"));
    for (int number = 1; number <= kChoices.rows; ++number) {
        info::choice(page, "phone_line_" + std::to_string(number), kChoices.row(number));
    }
}

} // namespace design
