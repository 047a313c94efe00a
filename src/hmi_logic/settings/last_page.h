// The information page that each of the two menus last showed. The vehicle keeps it across ignition
// cycles, and the menu can reopen on it. Logic task only.
#pragma once

#include "hmi_logic/settings/tree/menu_tables.h"

namespace settings {

// A row, by its menu and the value record or page that it stands for.
struct MenuPlace {
    const tStgMenu* menu = nullptr;
    const void* itemData = nullptr;
};

// Stores an information page in the page memory and reports that to the vehicle.
void rememberPage(enuStgItemKind kind);

} // namespace settings

// The row that opens the remembered page, in this vehicle's menus.
settings::MenuPlace stg_RestoreLastPage();
