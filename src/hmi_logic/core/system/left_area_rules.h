// Decides who has the left-hand area, and whether the cluster is concealed or revealed, from the
// ignition, the welcome state and the warnings. Logic task only.
#pragma once

#include "hmi_logic/core/system/regions.h"

namespace system_chart {

// One decision for each of the three regions that can hold the area.
void decideLeftMode();
void decideTakeover();
void decideAfterIntro();

// Whether the trip, fuel economy or settings chart is timing a held Ok button.
bool HmiIsLhsHoldActive();

} // namespace system_chart
