// The screens of the infotainment area: its menu, the summary, and the three that other charts
// draw. Each is shown, or suspended under the call popup. Logic task only.
#pragma once

#include "hmi_logic/core/system/regions.h"

namespace system_chart {

// Leaves the current screen first, even when it is the same one. An unknown screen is the menu.
void openInfotainmentScreen(InfotainmentScreen screen);
void leaveInfotainmentScreen();

void infotainmentScreens(SystemEvent event);

} // namespace system_chart
