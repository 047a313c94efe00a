// The time page and the speed-offset page. The value being edited is highlighted, between the
// arrows of the buttons that change it.
#include "design/screens/lhs_pages.h"
#include "display/hmi_view/screens/settings_decks.h"

namespace design {
namespace {

constexpr int kCardHeight = 66;
// Half a card plus a gap of 14, so 33 + 14 = 47 from a value's centre to each of its arrows.
constexpr int kArrowReach = kCardHeight / 2 + 14;
constexpr Field kDigits{.name = {}, .size = theme::kFontFigure, .width = 60};

constexpr Point kClock{lhs::kMiddle, 206};
constexpr int kClockCardWidth = 72;
// The two centres are 96 apart, so cards of 72 leave 24 between them, enough for the colon's box
// of 20.
constexpr int kClockFieldReach = 48;
constexpr int kClockModeReach = 110;

constexpr Point kOffsetCaption{lhs::kMiddle, 146};
constexpr Point kOffset{lhs::kMiddle, 222};
constexpr int kOffsetCardWidth = 104;

// The deck switches between the highlighted card with both arrows and the muted card without them.
// The digits go on the page itself, after the deck, so that one text serves both looks and comes
// on top of the card.
void clockField(Group page, const std::string& name, Point centre) {
    const Box card = centredAt(centre, kClockCardWidth, kCardHeight);
    const Deck looks = page.deck(name + "_card");
    const Group edited = looks.card(ClockCard::Edited);
    highlight(edited, card);
    arrow(edited, centre - Point{0, kArrowReach}, Heading::Up, theme::kAccent);
    arrow(edited, centre + Point{0, kArrowReach}, Heading::Down, theme::kAccent);
    highlight(looks.card(ClockCard::Waiting), card, theme::kTrack, theme::kPanel);
    centredText(page, name + "_text", kDigits, centre);
}

} // namespace

void clockSettingPage(Group page) {
    const Point hour = kClock - Point{kClockFieldReach, 0};
    const Point minute = kClock + Point{kClockFieldReach, 0};
    clockField(page, "ffph_hr", hour);
    clockField(page, "ffph_min", minute);
    page.label(":", centredAt(kClock - Point{0, 4}, 20, kCardHeight),
               {.size = kDigits.size, .colour = theme::kText});
    centredText(page, "ffph_clock_mode_text", field("ClockMode"),
                kClock + Point{kClockModeReach, 8}, theme::kTextSecondary);

    // Under the other field, the button that leads to it.
    chevron(page.fade("ffph_left_arrow_opacity"), {hour.x, kClock.y + kArrowReach}, Heading::Left);
    // At y 206 + 47 = 253 this is also the place of the minute's Down arrow, so the fade has to
    // hide the chevron while that field is being edited.
    chevron(page.fade("ffph_right_arrow_opacity"), {minute.x, kClock.y + kArrowReach},
            Heading::Right);
}

void speedOffsetPage(Group page) {
    using enum OffsetRange;
    centredText(page, "speed_offset_subtitle_text", field("SettingsCaption"), kOffsetCaption,
                theme::kTextSecondary);

    const Box card = centredAt(kOffset, kOffsetCardWidth, kCardHeight);
    highlight(page, card);
    // Only the Minus card has a label, so another sign value leaves the place empty.
    page.deck("speed_offset_sign_deck")
        .card(OffsetSign::Minus)
        .label("−", {card.x + 4, card.y, 22, card.height},
               {.size = theme::kFontValue, .colour = theme::kText});
    centredText(page, "speed_offset_value_text", kDigits, kOffset);
    page.text("speed_offset_unit_text", {card.right() + 8, kOffset.y - 6, 74, 30},
              {.size = field("Unit").size, .colour = theme::kTextSecondary, .align = Align::Left});

    // Puts one arrow on the range deck in two colours: the accent where a step is still possible,
    // the track colour at the end it would pass. Up, for example, is accented on AtLowerLimit and
    // Between and muted on AtUpperLimit. A negative drop is upwards, since y grows downwards.
    const auto stepArrow = [&](Heading heading, int drop, OffsetRange end, OffsetRange otherEnd) {
        const Deck range = page.deck("speed_offset_range");
        arrow(range.cardFor({otherEnd, Between}), kOffset + Point{0, drop}, heading,
              theme::kAccent);
        arrow(range.card(end), kOffset + Point{0, drop}, heading, theme::kTrack);
    };
    stepArrow(Heading::Up, -kArrowReach, AtUpperLimit, AtLowerLimit);
    stepArrow(Heading::Down, kArrowReach, AtLowerLimit, AtUpperLimit);

    // The value has only one look.
    page.declare("speed_offset_status");
}

} // namespace design
