/*
 * Holds the root of the settings menu and answers questions about the whole tree. Menus store no
 * link upwards, so parentOf searches down from both roots.
 */
#include "hmi_logic/settings/tree/menu_tree.h"

#include <algorithm>

#include "hmi_logic/settings/settings_services.h"

namespace settings {
namespace {

// Matches by address, so a copied menu would not be found. The recursion ends only because no menu
// contains itself.
const tStgMenu* findParent(const tStgMenu& branch, const tStgMenu& child) {
    for (const tStgMenuItem& item : branch.items) {
        if (item.submenu == &child) {
            return &branch;
        }
        if (item.submenu != nullptr) {
            if (const tStgMenu* parent = findParent(*item.submenu, child)) {
                return parent;
            }
        }
    }
    return nullptr;
}

} // namespace

// clang-format off
constinit const tStgMenu stStgMenuMain{Text::MenuSettings, {
    submenu(Text::StgVehicle,       stStgMenuVehicle),
    submenu(Text::StgRestrictedKey, stStgMenuNovix),
    submenu(Text::StgDisplay,       stStgMenuDisplay),
}};
// clang-format on

const tStgMenu* parentOf(const tStgMenu& menu) {
    // The result is null for either root.
    const tStgMenu* parent = findParent(stStgMenuMain, menu);
    return parent != nullptr ? parent : findParent(stStgMenuDriverAssist, menu);
}

// Looks at the direct rows only; an available submenu row counts without a look inside.
bool offersAnything(const tStgMenu& menu) {
    return std::ranges::any_of(menu.items,
                               [](const tStgMenuItem& item) { return item.available(); });
}

} // namespace settings

bool stg_IsDriverAssistMenuAvailable() {
    return settings::offersAnything(settings::stStgMenuDriverAssist);
}
