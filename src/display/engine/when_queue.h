// Running the design's when-functions, its control logic. They never nest: one that is triggered
// while another runs waits until the outermost routing has finished its links. For the thread that
// drives the engine. A result of true means that something changed.
#pragma once

#include "display/engine/design_tables.h"

// Set while a when-function runs.
inline bool gfxInWhen = false;

// The function gets the value that the animation has when it finally runs.
bool gfxCallWhen(i16 whenIndex, gfxAnimationId trigger);

bool gfxDrainWhenQueue();
