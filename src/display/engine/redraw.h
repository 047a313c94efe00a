// Turning damage into frames of the render target. For the thread that drives the engine.
#pragma once

#include "display/engine/draw_attributes.h"

// While it is set nothing is drawn, and damage accumulates.
inline bool gfxOverrideUpdate = false;

// Redraws all damage as one update, with a frame for each damaged layer, and empties the damage
// list. Returns 0, or -1 when the render target refused.
int gfxFlushOutput();

// Redraws an area of every layer, whatever is damaged. With `copy`, a layer that is drawn off the
// screen is then copied to its window.
void gfxRedrawAll(const gfxRect& area, bool copy = false);
