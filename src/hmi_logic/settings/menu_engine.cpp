/*
 * Holds the driver's place in the settings menu tree and draws the list for it. A change of menu
 * sets currentMenu, rebuilds visibleItems from the rows on offer and then settles the cursor;
 * stg_ShowPage turns the result into one page for the view. Cursor and page are kept in each
 * menu's own state, so a parent menu comes back at its old row unless its row count has changed.
 * Code that changes currentMenu must rebuild visibleItems before it uses the cursor, because the
 * two are read together.
 */
#include "hmi_logic/settings/menu_engine.h"

#include <algorithm>

#include "display/hmi_view/screens/settings_view.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/settings/last_page.h"
#include "hmi_logic/settings/page_transition.h"
#include "hmi_logic/settings/settings_services.h"
#include "hmi_logic/settings/tree/menu_tree.h"
#include "infrastructure/sbus/send.h"

namespace {

using namespace settings;

// stg_BuildVisibleItems leaves out any available row beyond this number.
constexpr std::size_t kMaxVisibleItems = 26;

const tStgMenu* stStgMenuRoot = &stStgMenuMain;
const tStgMenu* currentMenu = &stStgMenuMain;
// Compared by address only, since it may point to a value record or to a page.
const void* stStgMenuLastItem = nullptr;

std::array<const tStgMenuItem*, kMaxVisibleItems> visibleStorage{};
// A view of the filled front of visibleStorage, so each rebuild overwrites what an earlier copy of
// it showed.
std::span<const tStgMenuItem*> visibleItems;

bool resumeLastMenu = false;
bool tsrMenuOpen = false;
tSettingsListPage listPage;

tStgMenuState& menuState() { return currentMenu->state; }

// Null when the list is empty or has become shorter than the cursor's position; callers have to
// check.
const tStgMenuItem* currentItem() {
    return menuState().cursor < visibleItems.size() ? visibleItems[menuState().cursor] : nullptr;
}

bool isListed(const tStgMenuItem& item) {
    return item.available() &&
           (item.kind != enuStgItemKind::Submenu || offersAnything(*item.submenu));
}

void stg_BuildVisibleItems() {
    std::size_t count = 0;
    for (const tStgMenuItem& item : currentMenu->items) {
        if (count < visibleStorage.size() && isListed(item)) {
            visibleStorage[count++] = &item;
        }
    }
    visibleItems = std::span(visibleStorage).first(count);
}

// Pulls the last page back so that it is full. If kSettingsRows were 5, a menu of 7 rows would
// start page 1 at row 2 instead of 5 and show rows 2 to 6.
void turnToPage(int number) {
    tStgMenuState& state = menuState();
    const int firstOfLastPage = std::max(state.visibleCount - kSettingsRows, 0);
    state.page = static_cast<u8>(number);
    state.firstRow = static_cast<u8>(std::min(number * kSettingsRows, firstOfLastPage));
}

void placeCursor(std::size_t index) {
    menuState().cursor = static_cast<u8>(index);
    turnToPage(menuState().cursor / kSettingsRows);
}

// Leaves the cursor where it is when no row matches.
void placeCursorOnFirst(auto matches) {
    const auto found = std::ranges::find_if(visibleItems, matches);
    if (found != visibleItems.end()) {
        placeCursor(found - visibleItems.begin());
    }
}

void startAtTop() {
    const auto count = static_cast<u8>(visibleItems.size());
    // The subtraction keeps a full page from adding an empty one: with 5 to a page, 10 rows give 9
    // / 5 = 1 as the last page. The max keeps an empty menu at page 0.
    menuState() = {.lastPage = static_cast<u8>(std::max(count - 1, 0) / kSettingsRows),
                   .visibleCount = count};
}

// Means something only between a rebuild and startAtTop, which stores the new count.
bool countHasChanged() { return visibleItems.size() != menuState().visibleCount; }

// When a record reports its fallback trigger, no real choice has been made yet, so the cursor goes
// to the row of the fallback value. With trigger 0 and fallback value 2, a status of 0 selects the
// row whose valueA is 2. Nothing is sent until the driver presses Ok.
void offerFallbackChoice() {
    const auto unset = std::ranges::find_if(visibleItems, [](const tStgMenuItem* item) {
        return item->kind == enuStgItemKind::Choice && item->record->fallback &&
               item->record->fallback->trigger == item->record->status();
    });
    if (unset != visibleItems.end()) {
        placeCursorOnFirst([value = (*unset)->record->fallback->value](const tStgMenuItem* item) {
            return item->kind == enuStgItemKind::Choice && item->valueA == value;
        });
    }
}

bool isTsrMenuCurrent() { return currentMenu == &stStgMenuTrafficSigns; }

// One warning is shown only while the traffic-sign menu is current, however it became so.
void setCurrentMenu(const tStgMenu* menu) {
    currentMenu = menu;
    tsrMenuOpen = isTsrMenuCurrent();
}

// The warnings see the driver go out of the traffic-sign menu or into it at once.
void stg_LeaveMenu() {
    if (isTsrMenuCurrent()) {
        tsrMenuOpen = false;
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

// Call this once the new menu is current, and stg_LeaveMenu while the old one still is, since both
// test currentMenu.
void stg_EnterMenu() {
    tsrMenuOpen = isTsrMenuCurrent();
    if (tsrMenuOpen) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

void markValue(SettingsRow& row, const tStgMenuItem& item) {
    const u8 status = item.record->status();
    row.greyed = item.record->locked();
    if (item.kind == enuStgItemKind::Choice) {
        row.mark = status == item.valueA ? RowMark::Chosen : RowMark::NotChosen;
    } else {
        row.mark = status == item.valueA ? RowMark::Off : RowMark::On;
        // A status that is neither of the two values is greyed as well. That affects the look
        // only: stg_SelectCurrentItem refuses on locked() alone, and toggledValue has an answer
        // for such a status.
        row.greyed = row.greyed || (status != item.valueA && status != item.valueB);
    }
}

SettingsRow stg_BuildPageRow(const tStgMenuItem& item, RowMark plainMark) {
    const bool labelled = item.page != nullptr && item.page->label != nullptr;
    SettingsRow row{.text = labelled ? item.page->label(item.kind) : HmiTextGet(item.text),
                    .leadsOn = item.submenu != nullptr,
                    .mark = plainMark};
    if (item.record != nullptr) {
        markValue(row, item);
    } else if (item.page != nullptr) {
        row.greyed = item.page->greyed();
        // Replaces the submenu test above: a page row shows that it leads on only while its page
        // can be opened.
        row.leadsOn = !row.greyed;
    }
    return row;
}

// The view counts rows from 1: cursor 5 on a page that starts at row 2 is its row 4.
i32 selectedRow() { return menuState().cursor - menuState().firstRow + 1; }

void stepCursor(int step) {
    if (visibleItems.empty()) {
        return;
    }
    tStgMenuState& state = menuState();
    const int next = state.cursor + step;
    if (next < 0 || next >= state.visibleCount) {
        // Past either end the cursor wraps round to the other one.
        placeCursor(next < 0 ? state.visibleCount - 1 : 0);
        stg_ShowPage();
        return;
    }
    state.cursor = static_cast<u8>(next);
    // Tests the rows on screen and not the page number, because a pulled-back last page overlaps
    // the one before. With rows 2 to 6 showing, going up from 5 to 4 stays on the page, and going
    // up from 2 to 1 turns it.
    if (next < state.firstRow || next >= state.firstRow + kSettingsRows) {
        turnToPage(state.page + step);
        stg_ShowPage();
    } else {
        // Within a page only the highlight moves, so the rows built by the last stg_ShowPage are
        // sent again without reading their values.
        listPage.selectedRow = selectedRow();
        HmiViewSettingsListShow(listPage, enuSettingsAnim);
    }
}

// With valueA 0 and valueB 1, a status of 1 gives 0 and a status of 0 gives 1. Any other status
// gives the fallback value, or 0 if the record has none.
u8 toggledValue(const tStgMenuItem& item, u8 status) {
    if (status == item.valueB) {
        return item.valueA;
    }
    if (status == item.valueA) {
        return item.valueB;
    }
    return item.record->fallback ? item.record->fallback->value : item.valueA;
}

} // namespace

void stg_SelectMenuRoot(SettingsRoot root) {
    stStgMenuRoot = root == SettingsRoot::DriverAssist ? &stStgMenuDriverAssist : &stStgMenuMain;
}

void stg_SetResumeLastMenu(bool resume) { resumeLastMenu = resume; }

bool stg_GetResumeLastMenu() { return resumeLastMenu; }

void stg_OpenMenu() {
    const MenuPlace place = resumeLastMenu ? stg_RestoreLastPage() : MenuPlace{stStgMenuRoot};
    setCurrentMenu(place.menu);
    if (tsrMenuOpen) {
        // The system chart is opening the page, so the warnings look again once it has.
        hmi_system_model_request_reevaluate();
    }
    stStgMenuLastItem = place.itemData;
    stg_BuildVisibleItems();
    // This clears the menu's old cursor, so stg_RestoreLastItem works only when it is called
    // afterwards.
    startAtTop();
}

void stg_RestoreLastItem() {
    placeCursorOnFirst([](const tStgMenuItem* item) {
        return item->record == stStgMenuLastItem || item->page == stStgMenuLastItem;
    });
}

void stg_RefreshVisibleItems() {
    stg_BuildVisibleItems();
    if (countHasChanged()) {
        startAtTop();
        if (visibleItems.empty()) {
            stg_OpenParentMenu();
        }
    }
}

void stg_ShowPage() {
    const tStgMenuState& state = menuState();
    listPage = {.headline = HmiTextGet(currentMenu->title),
                .selectedRow = selectedRow(),
                .upArrow = state.lastPage != 0,
                .downArrow = state.lastPage != 0};

    // Looks at the whole menu and not just this page, so plain rows keep the same indent when the
    // driver turns the page.
    const bool holdsValues = std::ranges::any_of(
        visibleItems, [](const tStgMenuItem* item) { return item->record != nullptr; });
    // Needs firstRow to lie within the list, which holds as long as visibleCount matches the rows
    // last built.
    const auto onPage = visibleItems.subspan(state.firstRow);
    for (std::size_t row = 0; row < std::min(onPage.size(), listPage.rows.size()); ++row) {
        listPage.rows[row] =
            stg_BuildPageRow(*onPage[row], holdsValues ? RowMark::Indent : RowMark::None);
    }
    HmiViewSettingsListShow(listPage, takeTransition());
}

void stg_RefreshAndShowPage() {
    stg_RefreshVisibleItems();
    stg_ShowPage();
}

void stg_CursorUp() { stepCursor(-1); }

void stg_CursorDown() { stepCursor(1); }

void stg_SelectCurrentItem() {
    const tStgMenuItem* item = currentItem();
    if (item == nullptr || item->record == nullptr || item->record->locked()) {
        return;
    }
    const u8 status = item->record->status();
    if (item->kind != enuStgItemKind::Choice) {
        // A switch always sends its other value, while a choice that is already in force sends
        // nothing.
        sbus::send(item->record->command, toggledValue(*item, status));
    } else if (status != item->valueA) {
        sbus::send(item->record->command, item->valueA);
    }
}

void stg_EnterSubmenu() {
    stg_LeaveMenu();
    if (const tStgMenuItem* item = currentItem(); item != nullptr && item->submenu != nullptr) {
        setCurrentMenu(item->submenu);
        stg_BuildVisibleItems();
        startAtTop();
        if (visibleItems.empty()) {
            stg_OpenParentMenu();
        } else {
            offerFallbackChoice();
        }
        stg_SetPageAnimation(tHmiPageAnim::Forward);
        stg_ShowPage();
    }
    // Reached without a submenu too: stg_LeaveMenu has then cleared the flag for a menu that is
    // still open, and this sets it again.
    stg_EnterMenu();
}

void stg_OpenParentMenu() {
    stg_LeaveMenu();
    // Climbs past menus that have nothing left to list, and stops at the root even if that is
    // empty. A menu without a parent leads to the chosen root.
    do {
        const tStgMenu* parent = parentOf(*currentMenu);
        setCurrentMenu(parent != nullptr ? parent : stStgMenuRoot);
        stg_BuildVisibleItems();
    } while (visibleItems.empty() && !stg_IsAtRootMenu());
    if (countHasChanged()) {
        startAtTop();
    }
    stg_EnterMenu();
}

bool stg_IsAtRootMenu() { return currentMenu == stStgMenuRoot; }

enuStgItemKind stg_GetCurrentItemKind() {
    const tStgMenuItem* item = currentItem();
    return item != nullptr ? item->kind : enuStgItemKind::None;
}

bool stg_IsCurrentItemActionable() {
    const tStgMenuItem* item = currentItem();
    return item != nullptr && item->page != nullptr && !item->page->greyed();
}

void stg_ClearTsrMenuOpen() { tsrMenuOpen = false; }

bool stg_IsTsrMenuOpenInSettings() {
    // The flag tells only which menu is current, so the system chart is asked whether that menu is
    // up.
    return tsrMenuOpen && hmi_system_model_is_driver_assist_menu();
}
