// The steering-wheel button frames. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxLhButton(sbus::FrameBytes frame);
void HmiRxRhButton(sbus::FrameBytes frame);

// Tells the system chart of the buttons that were already down when it started.
void pushHeldButtons();
