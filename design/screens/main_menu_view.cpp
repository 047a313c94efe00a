// The main menu's list.
#include "design/screens/lhs_pages.h"

namespace design {

void mainMenuPage(Group page) {
    listCursor(page.offsetDeck("lhs_cursor"), lhs::kList);
    for (int number = 1; number <= lhs::kList.rows; ++number) {
        rowText(page, "lhs_lne" + std::to_string(number) + "_text", field("LhsRow"),
                lhs::kList.row(number));
    }
}

} // namespace design
