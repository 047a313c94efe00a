// The menus that the rest of the code knows by name. Each branch of the tree has a file in this
// folder, in which a menu comes before the row that opens it. Logic task only.
#pragma once

#include "hmi_logic/settings/tree/menu_tables.h"

namespace settings {

// The two roots.
extern const tStgMenu stStgMenuMain;
extern const tStgMenu stStgMenuDriverAssist;

extern const tStgMenu stStgMenuVehicle;
extern const tStgMenu stStgMenuFoh;
extern const tStgMenu stStgMenuNovix;
extern const tStgMenu stStgMenuDisplay;
extern const tStgMenu stStgMenuDriverAlert;
extern const tStgMenu stStgTPMSSubmenu;
extern const tStgMenu stStgMenuTrafficSigns;

// The menu with the row that opens this one; null for a root.
const tStgMenu* parentOf(const tStgMenu& menu);

// Whether any row's own condition holds. It does not look into submenus.
bool offersAnything(const tStgMenu& menu);

} // namespace settings
