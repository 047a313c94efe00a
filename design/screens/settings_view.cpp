// The settings list and the message page.
#include "design/screens/lhs_pages.h"
#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/colour_offset.h"
#include "display/hmi_view/screens/settings_decks.h"

namespace design {
namespace {

constexpr Field kRowField = field("SettingsOption");
constexpr int kMarkInset = 20; // of the mark's centre
constexpr int kChevronInset = 15;
constexpr int kTextInset = 38; // after a mark
constexpr int kMarkSize = 24;
constexpr Colour kGreyed = rgb(0x788088); // still legible under the cursor

constexpr int kMessageLines = 4;
constexpr int kMessageTop = 168;
constexpr int kMessagePitch = 34;

// `settings_lhs_ln*_shift`: how a row is laid out.
enum Shift { Flush = 0, Indented = 1, Mirrored = 2 };

// Moves its content by these distances for the three layouts.
Group shifted(Group group, const std::string& row, int flush, int indented, int mirrored) {
    return group.states(row + "shift", {{.value = Flush, .x = static_cast<double>(flush)},
                                        {.value = Indented, .x = static_cast<double>(indented)},
                                        {.value = Mirrored, .x = static_cast<double>(mirrored)}});
}

void marks(Deck deck, Point centre, Colour set, Colour clear) {
    checkBox(deck.card(RowMark::On), centre, true, set);
    checkBox(deck.card(RowMark::Off), centre, false, clear);
    deck.card(RowMark::Chosen).symbol("radiobox-marked", centre, kMarkSize, set);
    deck.card(RowMark::NotChosen).symbol("radiobox-blank", centre, kMarkSize, clear);
}

void listRow(Group page, const std::string& row, Box box) {
    const Expression mirrored =
        valueOf("ui_justify_mode") == static_cast<int>(TextLayout::RightToLeft);
    page.when(
        {row + "prefix_deck", row + "text"},
        {route(row + "shift", choose(mirrored, Mirrored,
                                     choose(valueOf(row + "prefix_deck") > 0, Indented, Flush)))});

    const Point mark{box.x + kMarkInset, box.centre().y};
    const Deck looks =
        shifted(page, row, 0, 0, box.width - 2 * kMarkInset).deck(row + "status_prefix");
    marks(looks.cardFor({RowStatus::Normal, RowStatus::Selected}).deck(row + "prefix_deck"), mark,
          theme::kAccent, theme::kTextSecondary);
    marks(looks.card(RowStatus::Greyed).deck(row + "prefix_deck"), mark, kGreyed, kGreyed);

    rowText(shifted(page, row, kRowPadding, kTextInset, box.width - kTextInset - kRowField.width)
                .colours(row + "status", {theme::kText, theme::kText, kGreyed}),
            row + "text", kRowField, box, 0);

    // It points right in either layout, as does the button that it stands for.
    chevron(shifted(page, row, 0, 0, 2 * kChevronInset - box.width).toggle(row + "suffix_deck"),
            {box.right() - kChevronInset, box.centre().y}, Heading::Right);

    // No row has a value after its text.
    page.declare(row + "suffix_text");
}

} // namespace

void settingsListPage(Group page) {
    listCursor(page.offsetDeck("lhs_cursor"), lhs::kList);
    for (int number = 1; number <= lhs::kList.rows; ++number) {
        listRow(page, "settings_lhs_ln" + std::to_string(number) + "_", lhs::kList.row(number));
    }
}

void settingsMessagePage(Group page) {
    for (int index = 0; index < kMessageLines; ++index) {
        centredText(page, "message_ln" + std::to_string(index + 1) + "_text", field("LhsLine"),
                    {lhs::kMiddle, kMessageTop + index * kMessagePitch});
    }
}

} // namespace design
