/*
 * Builds the main menu and the infotainment menu from the items that the vehicle has. Availability
 * comes from the configuration signals, the fuel pages and the settings. Both builders share
 * listItems, which closes the gaps left by missing items and finds the line of the selection; the
 * result goes to the view as a complete page.
 */
#include "hmi_logic/core/menus.h"

#include <utility>

#include "display/hmi_view/screens/info_menu_view.h"
#include "display/hmi_view/screens/main_menu_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/fuel/fuel_pages.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/settings/settings_services.h"

namespace {

tHmiPageAnim mainMenuTransition = tHmiPageAnim::None;

// Lists the available items, whose texts are given in the order of `Item`. Returns the line of the
// selected one, counted from 1, or 0 when it is not listed.
template <typename Item, std::size_t Count>
u32 listItems(std::array<Line, Count>& lines, const std::array<Text, Count>& texts, Item selected) {
    // Clears all lines first, since the ones after the last listed item are not written again.
    lines.fill(kAbsentLine);
    u32 listed = 0;
    u32 selectedLine = 0;
    for (std::size_t index = 0; index < Count; ++index) {
        const auto item = static_cast<Item>(index);
        if (isAvailable(item)) {
            HmiTextGet(texts[index], lines[listed++]);
            if (item == selected) {
                selectedLine = listed;
            }
        }
    }
    return selectedLine;
}

// Without a navigation system the item offers what is left: directions or the compass.
Text navigationItemText() {
    if (u8VOPSConfigNavigation != 0) {
        return Text::MenuNavigation;
    }
    return u8NavRoute != 0 ? Text::MenuDirections : Text::MenuCompass;
}

// Navigation serves as the default, matching the item that is always available.
InfotainmentMode modeOf(InfotainmentItem item) {
    switch (item) {
    case InfotainmentItem::Entertainment: return InfotainmentMode::Entertainment;
    case InfotainmentItem::Phone: return InfotainmentMode::Phone;
    default: return InfotainmentMode::Navigation;
    }
}

} // namespace

bool isAvailable(MainMenuItem item) {
    switch (item) {
    case MainMenuItem::FuelEconomy: return IsAnyFuelPageAvailable();
    case MainMenuItem::DriverAssist: return stg_IsDriverAssistMenuAvailable();
    default: return true;
    }
}

// Navigation is there even without a navigation system, because its text then changes to
// directions or the compass. The menu is therefore never empty.
bool isAvailable(InfotainmentItem item) {
    switch (item) {
    case InfotainmentItem::Entertainment: return u8VOPSConfigEntertainment != 0;
    case InfotainmentItem::Phone: return u8VOPSConfigPhone != 0;
    default: return true;
    }
}

void SetMainMenuAnim(tHmiPageAnim transition) { mainMenuTransition = transition; }

void BuildMainMenu(MainMenuItem selected) {
    constexpr std::array kTexts{Text::MenuTripComputer, Text::MenuFuelEconomy,
                                Text::MenuDriverAssist, Text::MenuSettings};
    // The transition is used up here, so rebuilding the menu later does not repeat it.
    tLhsListPage page{.transition = std::exchange(mainMenuTransition, tHmiPageAnim::None)};
    page.cursor = static_cast<i32>(listItems(page.lines, kTexts, selected));
    HmiViewLhsLinesShow(page);
}

void BuildInfotainMenu(InfotainmentItem selected) {
    // Built on each call, unlike the main menu's texts, because the navigation text depends on the
    // current signals.
    const std::array texts{Text::MenuEntertainment, navigationItemText(), Text::MenuPhone};
    tInfoMenuPage page{.mode = modeOf(selected)};
    page.selectedLine = listItems(page.lines, texts, selected);
    HmiViewInfoMenuShow(page);
}

void UpdateInfotainMenuConfig() {
    // The mode comes from the page memory, not from the menu's current selection.
    HmiViewInfotainmentConfigSet({
        .mode = modeOf(GetInfotainLastMainMenuPage()),
        .entertainment = isAvailable(InfotainmentItem::Entertainment),
        .navigation = isAvailable(InfotainmentItem::Navigation),
        .phone = isAvailable(InfotainmentItem::Phone),
    });
}
