// Builds the driver-assist page from the vehicle's signals and shows it. Logic task only.
#pragma once

#include "platform/types.h"

// The function whose setting the page shows: normal or adaptive cruise control, or the limiter.
enum class DisplayItem : u8 { Ncc = 0, Acc = 1, Asld = 2, Default = 3 };

DisplayItem DasGetActiveDisplayItem();

void DasBuildNccPage();
void DasBuildAccPage();
void DasBuildAsldPage();
void DasBuildDefaultPage();
