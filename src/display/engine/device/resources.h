// What the device layer prepares when a design starts, and frees when it is closed. Like all of the
// device layer, for the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"

// An image pattern whose bitmap cannot be made falls back to the background colour.
void gfxCreatePattern(gfxPattern& pattern);

// Closes the fonts and deletes the patterns' bitmaps.
void gfxFreeDeviceResources();
