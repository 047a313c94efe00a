// The infotainment tray's frame, and which page lies on which card.
#include "design/screens/infotainment_pages.h"
#include "design/screens/screens.h"

namespace design {
namespace {

// The side arrows stand 20 beyond the ends of the rows, clear of their highlights.
constexpr int kArrowReach = info::kWidth / 2 + 20;
// The top of the third of four rows is the middle of the list: 119 + 2 x 39 = 197.
constexpr int kArrowHeight = info::kList.row(3).y;
constexpr Point kLeftArrow{info::kMiddle - kArrowReach, kArrowHeight};
constexpr Point kRightArrow{info::kMiddle + kArrowReach, kArrowHeight};
// Up and down share the right arrow's column, level with the first and the last row, so the three
// can show together without touching.
constexpr Point kUpArrow{kRightArrow.x, info::kList.row(1).centre().y};
constexpr Point kDownArrow{kRightArrow.x, info::kList.row(kInfoListRows).centre().y};
constexpr Point kSecondChevron{-7, 0};

void pages(Deck content) {
    using enum InfoContent;
    infoMenuPage(content.card(Menu));
    infoListPage(content.card(List));
    sourcePage(content.card(Source));
    callPage(content.card(Choices));
    guidancePage(content.card(Guidance));
    // The two title cards use one page and differ in the symbol alone.
    titlePage(content.card(TitleAlt), "volume-high");
    titlePage(content.card(Title), "microphone");
    compassPage(content.card(Compass));
    entertainmentMenuPage(content.card(EntertainmentMenu));
    dialListPage(content.card(DialList));
}

void arrows(Group frame) {
    const Deck left = frame.deck("infotainment_left_arrow_deck");
    chevron(left.card(InfoLeftArrow::Back), kLeftArrow, Heading::Left, theme::kTextDisabled);
    // Closing is a double chevron, the second 7 further left. This card draws both itself, because
    // the card for Back is hidden while it shows.
    const Group close = left.card(InfoLeftArrow::Close);
    chevron(close, kLeftArrow, Heading::Left, theme::kTextDisabled);
    chevron(close, kLeftArrow + kSecondChevron, Heading::Left, theme::kTextDisabled);
    chevron(frame.toggle("infotainment_right_arrow_deck"), kRightArrow, Heading::Right);
    arrow(frame.toggle("infotainment_up_arrow_deck"), kUpArrow, Heading::Up);
    arrow(frame.toggle("infotainment_down_arrow_deck"), kDownArrow, Heading::Down);
}

// Does for the tray what info::inModeColour does for the popup. The two cannot be exchanged:
// infotainment_active_mode is numbered by InfotainmentModeCard, the popup's mode by
// InfotainmentMode.
Group inActiveModeColour(Group group) {
    const auto key = [](InfotainmentModeCard card, Colour colour) {
        return Key{.value = static_cast<int>(card), .colour = colour};
    };
    return group.states("infotainment_active_mode",
                        {key(InfotainmentModeCard::Entertainment, theme::kEntertainment),
                         key(InfotainmentModeCard::Navigation, theme::kNavigation),
                         key(InfotainmentModeCard::Phone, theme::kPhone)});
}

} // namespace

void infotainmentTray(Group area) {
    // Headline, bottom line and arrows lie outside the content deck and have switches of their
    // own, so they do not depend on which page is shown.
    headline(inActiveModeColour(area.toggle("infotainment_headline_deck")),
             "infotainment_headline_text", field("InfoHeadline"), info::kHeadline, theme::kText);
    centredText(area.toggle("infotainment_bottom_deck"), "infotainment_bottom_text",
                field("InfoBottom"), info::kBottomLine, theme::kTextSecondary);
    arrows(area);
    pages(area.deck("infotainment_tray_content_deck"));
}

} // namespace design
