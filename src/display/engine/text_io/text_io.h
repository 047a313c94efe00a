// Text-I/O objects: labels whose text, limits, alignment and editing state arrive as routed values.
// For the thread that drives the engine.
#pragma once

#include "display/engine/draw_attributes.h"

// Hands a routed value to the attribute `code` of the custom function's object. When the result is
// true the object has changed and damaged its new bounds; the old ones are left to the caller.
bool gfxTextIoUpdate(const gfxFunction& function, u32 code, gfxAnimationValue value);

// Draws the selection, the text and the cursor.
void gfxDrawTextIo(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                   const gfxDynamicObject& object);

// At design close. A label that showed a display buffer is left with the empty text.
void gfxFreeTextIoBuffers();
