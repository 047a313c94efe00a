// The drawing walk over the object tree. For the thread that drives the engine, inside a frame.
#pragma once

#include "display/engine/draw_attributes.h"

// Draws as much of the object, and of all below it, as is on the current layer and within the
// clip rectangle of the attributes.
void gfxDrawObject(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& inherited,
                   gfxObjectRef object);

void gfxDrawChildren(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                     const gfxDynamicObject& parent);
