// The pages of the left-hand area's menus mode: the main menu, the closed menu, and the four pages
// that other charts draw. Logic task only.
#pragma once

#include "hmi_logic/core/system/regions.h"

namespace system_chart {

// Prepares for the page that the vehicle remembers, or for the trip computer when that page is
// gone.
LeftPage restoreLeftPage();

// A page is entered and then shown, and hidden before it is left. In between it may be hidden and
// shown again without its chart knowing.
void enterLeftPage(LeftPage page);
void showLeftPage();
void hideLeftPage();
void leaveLeftPage();

void leftPage(SystemEvent event);

} // namespace system_chart
