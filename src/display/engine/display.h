// Opening, closing and polling the engine's display, and its bounds. For the thread that drives the
// engine.
#pragma once

#include "display/engine/draw_attributes.h"

// Set while the design's start-up routing runs.
inline bool gfxInitializingDesign = false;

// Opens the render target, starts the design and draws all of it. Returns whether the display is
// open; after a failure, which is reported, no further attempt is made until it has been closed.
bool gfxOpenDisplay();
void gfxCloseDisplay();
bool gfxDisplayIsOpen();

bool gfxStartDesign();

// -1 when the display is not open, 1 when an input event or a timer was handled, else 0.
int gfxPollEvents();

gfxLayerDevice& gfxCurrentLayerDevice();

// The clip bounds are the whole display; the view bounds, as much of it as the design covers.
gfxRect gfxGetClipBounds();
void gfxSetClipBounds(const gfxRect& bounds);
gfxRect gfxGetViewBounds();
void gfxSetViewBounds(const gfxRect& bounds);

void gfxSetReadTextLayout(u8 mode);
