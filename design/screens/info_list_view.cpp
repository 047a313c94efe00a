// The infotainment menu and the four-row lists, of which one also serves for messages.
#include "design/screens/infotainment_pages.h"

namespace design {
namespace {

// The symbol, 44 high about 103, ends at 125 and so clears the first row, which begins at 138.
constexpr List kMenu{.first = {info::kLeft, 138, info::kWidth, 39}, .rows = kInfoChoices};
constexpr Point kMenuSymbol{info::kMiddle, 103};
constexpr int kMenuSymbolSize = 44;

// A message has a layout of its own on the list's page: the symbol reaches from 124 to 172, and
// rows of 30 follow from 182.
constexpr Point kMessageSymbol{info::kMiddle, 148};
constexpr int kMessageSymbolSize = 48;
constexpr List kMessage{.first = {info::kLeft, 182, info::kWidth, 30}, .rows = kInfoListRows};

constexpr int kDialIconSize = 22;

// Every row's text lies in the middle of the row, and so is in place for either reading order.
constexpr int kIndent = (info::kWidth - kInfoRowWidth) / 2;

// The cards go by InfotainmentModeCard, the numbering of infotainment_active_mode, and not by
// InfotainmentMode, from which row statuses are built.
void modeSymbol(Group group, Point centre, int size) {
    const Deck modes = group.deck("infotainment_active_mode");
    modes.card(InfotainmentModeCard::Entertainment)
        .symbol("music", centre, size, theme::kEntertainment);
    modes.card(InfotainmentModeCard::Navigation)
        .symbol("navigation-variant", centre, size, theme::kNavigation);
    modes.card(InfotainmentModeCard::Phone).symbol("phone", centre, size, theme::kPhone);
}

void enterMark(Group group, Box row) {
    chevron(mirrored(group, mirroredSuffixShift(row)), rowSuffix(row), Heading::Right,
            theme::kText);
}

void listRow(Group group, const std::string& prefix, Box row, int size) {
    rowText(info::selectable(group, prefix + "_status", row, theme::kText), prefix + "_text",
            info::line(size, kInfoRowWidth), row, kIndent)
        .with(TextAttribute::MaxPixelCount, prefix + "_max_pixel_count");
}

// Gives one status for each pair of mode and look, so that the modes can share a card: three looks
// yield nine values, {Selected} alone yields three. InfotainmentMode::None is left out because
// infoListPage keeps its status for messages.
std::vector<int> statusesOf(std::initializer_list<RowStatus> looks) {
    std::vector<int> statuses;
    for (const InfotainmentMode mode :
         {InfotainmentMode::Entertainment, InfotainmentMode::Phone, InfotainmentMode::Navigation}) {
        for (const RowStatus look : looks) {
            statuses.push_back(infoRowStatus(mode, look));
        }
    }
    return statuses;
}

} // namespace

void infoMenuPage(Group page) {
    modeSymbol(page, kMenuSymbol, kMenuSymbolSize);
    for (int number = 1; number <= kMenu.rows; ++number) {
        const std::string prefix = "infotainment_tray_lne_" + std::to_string(number);
        const Box row = kMenu.row(number);
        rowText(info::selectable(page, prefix + "_status", row, theme::kText), prefix + "_text",
                field("InfoMenuRow"), row, kIndent);
        // The cursor's position places the mark here, whereas infoListPage goes by the row's
        // status.
        enterMark(page.deck("infotainment_tray_cursor_primary_position").card(number), row);
    }
}

void infoListPage(Group page) {
    using enum RowStatus;
    for (int number = 1; number <= info::kList.rows; ++number) {
        const std::string prefix = "infotainment_submenu_line_" + std::to_string(number);
        const Box row = info::kList.row(number);
        const Deck statuses = page.offsetDeck(prefix + "_status");

        // The status tells the two uses of a row apart: no mode means a message, a mode means an
        // entry. Both cards hold a text of the same name in different places, so their statuses
        // must not overlap.
        const Group message = statuses.card(infoRowStatus(InfotainmentMode::None, Normal));
        centredText(message, prefix + "_text", info::line(field("InfoMessage").size, kInfoRowWidth),
                    kMessage.row(number).centre())
            .with(TextAttribute::MaxPixelCount, prefix + "_max_pixel_count");
        // One symbol serves the whole message, so it hangs on the first row's card.
        if (number == 1) {
            modeSymbol(message, kMessageSymbol, kMessageSymbolSize);
        }

        const Group entry = statuses.cardFor(statusesOf({Normal, Selected, Greyed}));
        listRow(entry, prefix, row, theme::kFontHeadline);
        // The mark needs both conditions: the arrow switch is on and this row is selected, in
        // whichever mode.
        const Deck marks =
            entry.toggle("infotainment_submenu_show_arrow").offsetDeck(prefix + "_status");
        enterMark(marks.cardFor(statusesOf({Selected})), row);
    }
}

void dialListPage(Group page) {
    for (int number = 1; number <= info::kList.rows; ++number) {
        const std::string prefix = "infotainment_phone_menu_line_" + std::to_string(number);
        const Box row = info::kList.row(number);
        const Point start{row.x + kIndent / 2 + 1, row.centre().y};
        const Point end{row.right() - kIndent / 2 - 1, start.y};
        listRow(page, prefix, row, theme::kFontCaption);
        // Right to left, the icons trade places: this one moves by the distance to the other, and
        // the other by the same distance with its sign reversed.
        info::phoneIcons(mirrored(page, end.x - start.x).deck(prefix + "_left_icon"), start,
                         kDialIconSize, theme::kPhone);
        info::phoneIcons(mirrored(page, start.x - end.x).deck(prefix + "_right_icon"), end,
                         kDialIconSize, theme::kTextSecondary);
    }
}

} // namespace design
