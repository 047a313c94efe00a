/*
 * Builds the menu of audio sources out of a fixed table and turns a selection into a command to
 * the infotainment unit. EntMenuInit or a refresh collects pointers to the table items that are
 * visible at that moment, a ListWindow tracks which of them is highlighted and which are in view,
 * and EntMenuShow turns that stretch into rows for the view. The pointer array and the window must
 * describe the same collection, so both are renewed together. Selecting sends the highlighted
 * item's bank, list entry or plain command.
 */
#include "hmi_logic/features/infotainment/entertainment_menu.h"

#include <optional>

#include "display/hmi_view/screens/entertainment_view.h"
#include "hmi_logic/features/infotainment/entertainment_commands.h"
#include "hmi_logic/features/infotainment/entertainment_pages.h"
#include "hmi_logic/features/infotainment/list_browser.h"
#include "hmi_logic/features/infotainment/list_window.h"
#include "hmi_logic/features/infotainment/page_parts.h"

using namespace infotainment;

namespace {

struct Option {
    Text text;
    EntCommand command;
};

using tEntMenuOptionList = std::span<const Option>;

// A row is a list entry if `listEntry` is set, a source with banks if `options` is not empty, and
// otherwise a source with the one `command`. An item without `listEntry` must have `visible`,
// because isVisible calls it directly; a null `available` means that the item can be chosen.
struct tEntMenuItem {
    Text text = Text::Blank;
    u32 textLine = 0;
    std::optional<u32> listEntry{}; // gives the text instead
    tEntMenuOptionList options{};
    EntCommand command{}; // of an item without options
    bool (*available)() = nullptr;
    bool (*visible)() = nullptr;
};

constexpr Option kAmBanks[] = {{Text::Bank1, EntCommand::Am1},
                               {Text::BankAuto, EntCommand::AmAuto}};
constexpr Option kFmBanks[] = {{Text::Bank1, EntCommand::Fm1},
                               {Text::Bank2, EntCommand::Fm2},
                               {Text::BankAuto, EntCommand::FmAuto}};
constexpr Option kSatelliteBanks[] = {{Text::Bank1, EntCommand::Satellite1},
                                      {Text::Bank2, EntCommand::Satellite2},
                                      {Text::Bank3, EntCommand::Satellite3}};
constexpr Option kDabBanks[] = {{Text::Bank1, EntCommand::Dab1},
                                {Text::Bank2, EntCommand::Dab2},
                                {Text::Bank3, EntCommand::Dab3}};

bool hasAmFm() { return u8VOPSConfigAMFM == 1; }
bool hasSatellite() { return u8VOPSConfigSdars == 1; }
bool hasDab() { return u8VOPSConfigDAB == 1; }
bool isDiscIn() { return u8CDNoDiscStatus != 1; }
bool hasCd() { return u8VOPSConfigCD == 1 && isDiscIn(); }
bool never() { return false; }

// The order here is the order of the rows. The last two are one note in two lines, which cannot be
// chosen.
constexpr tEntMenuItem stEntMenuMain[] = {
    {.text = Text::SourceAm, .options = kAmBanks, .visible = hasAmFm},
    {.text = Text::SourceFm, .options = kFmBanks, .visible = hasAmFm},
    {.text = Text::SourceSatellite, .options = kSatelliteBanks, .visible = hasSatellite},
    {.text = Text::SourceDab, .options = kDabBanks, .visible = hasDab},
    {.text = Text::SourceCd, .command = EntCommand::Cd, .available = isDiscIn, .visible = hasCd},
    {.listEntry = 0},
    {.listEntry = 1},
    {.listEntry = 2},
    {.listEntry = 3},
    {.listEntry = 4},
    {.listEntry = 5},
    {.listEntry = 6},
    {.listEntry = 7},
    {.text = Text::ListGoesOn, .textLine = 0, .available = never, .visible = listGoesOn},
    {.text = Text::ListGoesOn, .textLine = 1, .available = never, .visible = listGoesOn},
};

struct tEntMenuState {
    ListWindow window;
    u32 option = 0; // of the highlighted item
};

// Points into the table above, packed to the front with null behind the last item. A null thus
// marks an empty row, and equal pointers mean the same item.
std::array<const tEntMenuItem*, std::size(stEntMenuMain)> stEntActiveMenu{};
tEntMenuState menu;
tEntMenuPage stGfxEntertainmentMenu;

bool isVisible(const tEntMenuItem& item) {
    return item.listEntry ? *item.listEntry < u8InfotainListBrowserListEntries : item.visible();
}

bool isAvailable(const tEntMenuItem& item) { return item.available == nullptr || item.available(); }

// Returns how many there are.
u32 collectVisibleItems() {
    stEntActiveMenu = {};
    u32 count = 0;
    for (const tEntMenuItem& item : stEntMenuMain) {
        if (isVisible(item)) {
            stEntActiveMenu[count++] = &item;
        }
    }
    return count;
}

// The highlight stops short of the second line of the note on a list that goes on.
u32 trailingRows() { return listGoesOn() ? 1 : 0; }

// None while the menu is empty.
const tEntMenuItem* highlightedItem() { return stEntActiveMenu[menu.window.position()]; }

u32 optionCount() {
    const tEntMenuItem* item = highlightedItem();
    return item != nullptr ? static_cast<u32>(item->options.size()) : 0;
}

Line textOf(const tEntMenuItem& item) {
    return item.listEntry ? vehicleText(u8InfotainListBrowserStrings[*item.listEntry].text)
                          : HmiTextGet(HmiTextLine(item.text, item.textLine));
}

EntMenuRow rowOf(const tEntMenuItem& item) {
    EntMenuRow row{.name = textOf(item),
                   .state =
                       isAvailable(item) ? EntMenuRowState::Normal : EntMenuRowState::Unavailable};
    for (std::size_t index = 0; index < item.options.size(); ++index) {
        row.banks[index] = HmiTextGet(item.options[index].text);
    }
    return row;
}

void moveHighlight(void (ListWindow::*step)()) {
    (menu.window.*step)();
    // The option belongs to the item left behind, and the next one may have fewer or none.
    menu.option = 0;
    EntMenuShow();
}

void stepOption(bool forwards) {
    if (const u32 count = optionCount(); count != 0) {
        // Going back adds count - 1 because the numbers are unsigned: with three banks, option 0
        // goes to (0 + 2) % 3 = 2.
        menu.option = (menu.option + (forwards ? 1 : count - 1)) % count;
        EntMenuShow();
    }
}

void refresh(bool keepHighlight) {
    // Taken before the items are collected again, since that overwrites the array it is read from.
    const tEntMenuItem* before = highlightedItem();
    const u32 count = collectVisibleItems();
    // An equal count keeps the window in both modes. Otherwise it is kept only for
    // EntMenuRefreshKeep, and only if the old position still exists: position 5 survives a drop
    // from 8 items to 6, but a drop to 5 starts again at the top.
    if (count == menu.window.count() || (keepHighlight && count > menu.window.position())) {
        menu.window.resize(count, trailingRows());
    } else {
        menu = {.window = ListWindow(count, trailingRows())};
    }
    if (highlightedItem() != before) {
        menu.option = 0; // another item may have fewer
    }
    EntMenuShow();
}

} // namespace

void EntMenuInit() { menu = {.window = ListWindow(collectVisibleItems(), trailingRows())}; }

void EntMenuShow() {
    stGfxEntertainmentMenu = {.header = menu.window.header(),
                              .headline = HmiTextGet(Text::MenuEntertainment),
                              .bottom = HmiTextGet(Text::OkToSelect),
                              .selectedRow = menu.window.highlightedRow(),
                              .selectedBank = menu.option + 1};
    for (u32 row = 0; row < kInfoListRows; ++row) {
        // Positions past the last item hold null, and their rows stay as the fresh page has them.
        if (const tEntMenuItem* item = stEntActiveMenu[menu.window.first() + row]) {
            stGfxEntertainmentMenu.rows[row] = rowOf(*item);
        }
    }
    HmiViewEntMenuShow(stGfxEntertainmentMenu);
}

void EntMenuUp() { moveHighlight(&ListWindow::up); }

void EntMenuDown() { moveHighlight(&ListWindow::down); }

void EntMenuOptionNext() { stepOption(true); }

void EntMenuOptionPrev() { stepOption(false); }

bool EntMenuOptionIsFirst() { return menu.option == 0; }

void EntMenuSelect() {
    const tEntMenuItem* item = highlightedItem();
    // The disc may have gone since the items were collected; its row is then still there, drawn as
    // unavailable, and OK does nothing.
    if (item == nullptr || !isAvailable(*item)) {
        return;
    }
    if (!item->options.empty()) {
        EntSendCmd(item->options[menu.option].command);
    } else if (item->listEntry) {
        // Entries go out counted from 1, so entry 0 is sent as 1. The name is kept for the page
        // that reports the source as unusable.
        EntSendCmd(EntCommand::ListEntry, *item->listEntry + 1);
        strLumoInvalidSourceName = textOf(*item);
    } else {
        EntSendCmd(item->command);
    }
}

void EntMenuRefreshKeep() { refresh(true); }

void EntMenuRefreshReset() { refresh(false); }
