// The main menu's list.
#include "design/screens/lhs_pages.h"

namespace design {

void mainMenuPage(Group page) {
    listCursor(page.offsetDeck("lhs_cursor"), lhs::kList);
    // Right to left, the text keeps the same distance from the row's right end.
    constexpr Field kRow = field("LhsRow");
    const Group rows = mirrored(page, lhs::kList.first.width - 2 * kRowPadding - kRow.width);
    for (int number = 1; number <= lhs::kList.rows; ++number) {
        rowText(rows, "lhs_lne" + std::to_string(number) + "_text", kRow, lhs::kList.row(number));
    }
}

} // namespace design
