// Clip objects, which show their children through a window. The window's size comes from the clip's
// record; its corner follows the lower left corner of the children, and the offsets scroll the
// children behind it. Each function takes the clip's row in hmi_dobjs. For the thread that drives
// the engine.
#pragma once

#include "display/engine/draw_attributes.h"

// Recomputes the bounds of the children on the way.
gfxExtent gfxClipGeometryBounds(i16 index);

// Refits the stored bounds to the children's stored bounds, damaging the clip if that moves it.
void gfxUpdateClipBounds(i16 index);

// Applies a routed size or offset. Returns whether the clip changed.
bool gfxUpdateClipFromCustom(i16 index, u32 code);

void gfxDrawClip(const gfxLayerDevice& device, tEglGC& gc, gfxDrawAttributes attributes, i16 index);
