// The engineering test pages. Their lines are aligned with spaces, so they all start at the left.
#include "design/layout.h"
#include "design/screens/screens.h"
#include "design/widgets.h"

namespace design {
namespace {

// About the tachometer's centre. The few rows in the middle can be wider than a menu's.
constexpr Box kFrame = centredAt({}, 294, 134);
constexpr List kLines{.first = {kFrame.x + 11, -62, kFrame.width - 14, 31}, .rows = 4};
constexpr Point kEmblem{0, -100};
constexpr int kEmblemSize = 36;
constexpr Box kColourBars{-136, 2, 272, 36};
constexpr Box kGreySteps{kColourBars.x, kColourBars.bottom(), kColourBars.width, 18};

void bands(Group group, Box box, const std::vector<Colour>& colours) {
    box.width /= static_cast<int>(colours.size());
    for (const Colour colour : colours) {
        group.rectangle(box, colour);
        box.x += box.width;
    }
}

// Black would be transparent, so the darkest of each row is one step above it.
void pattern(Group group) {
    constexpr unsigned kOneStep = 0x080808;
    constexpr unsigned kSteps = 32;
    bands(group, kColourBars,
          {rgb(0xFFFFFF), rgb(0xFFFF00), rgb(0x00FFFF), rgb(0x00FF00), rgb(0xFF00FF), rgb(0xFF0000),
           rgb(0x0000FF), rgb(kOneStep)});
    std::vector<Colour> greys;
    for (unsigned step = 1; step < kSteps; step += 2) {
        greys.push_back(rgb(step * kOneStep));
    }
    bands(group, kGreySteps, greys);
}

} // namespace

void engineeringTest(Group area) {
    const Group page = area.at(layout::kTachometerCentre);
    page.symbol("wrench", kEmblem, kEmblemSize, theme::kAccent);
    page.panel(kFrame, {.fill = theme::kPanel, .stroke = theme::kTrack}, theme::kCornerRadius);
    for (int number = 1; number <= kLines.rows; ++number) {
        page.text("etm_lhs_lne_" + std::to_string(number) + "_text", kLines.row(number),
                  {.size = theme::kFontHeadline, .colour = theme::kText, .align = Align::Left});
    }
    pattern(page.toggle("etm_lhs_pattern_deck"));
}

} // namespace design
