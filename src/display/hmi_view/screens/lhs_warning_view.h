// The warning layer over the left-hand area. Called by the logic task.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/wide_text.h"

// Shows a popup that stays, whatever else is hidden, until it is released.
void HmiViewLhsWarningHeldShow(const std::array<Line, 4>& lines);
void HmiViewLhsWarningRelease();

// Whether the layer is up.
bool HmiViewLhsWarningDeckGet();

FuelColour HmiViewFuelColourStateGet();
