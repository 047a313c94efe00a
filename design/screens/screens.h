// The screens that the cluster's face makes room for, each in the file of its name. A screen is
// handed a group on the right layer that already follows the cluster view's fades; its place is
// given in design/layout.h.
#pragma once

#include "tools/design_compiler/builder.h"

namespace design {

// In kLeftArea, from bottom to top.
void lhsMenus(Group area);
void engineeringTest(Group area);
void lhsPopup(Group area);
void lhsWarnings(Group area);

// At kCyclingTelltales and kDedicatedTelltales.
void reconfigurableTelltales(Group area);

// In kInfotainmentArea; the popup takes the place of the tray and the tab.
void infotainmentTray(Group area);
void infotainmentPopup(Group area);
Group unlessInfotainmentPopup(Group area);

// In kDriverAssistArea.
void driverAssist(Group area);

} // namespace design
