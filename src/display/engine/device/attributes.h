// Turns an object's draw attributes into settings of the graphics context. Like all of the device
// layer, for the thread that drives the engine.
//
// The design's y points up and the device's down. `top` is the design y of the device's first row,
// so that either y is `top` less the other.
#pragma once

#include "display/engine/draw_attributes.h"

u32 gfxDeviceColor(u32 designColour);

// The setters give 0, or -1 when the render list is full.
int gfxSetFillAttributes(const gfxLayerDevice& device, tEglGC& gc,
                         const gfxDrawAttributes& attributes, i16 top);
int gfxSetLineAttributes(const gfxLayerDevice& device, tEglGC& gc,
                         const gfxDrawAttributes& attributes, i16 top);
int gfxSetTextAttributes(const gfxLayerDevice& device, tEglGC& gc,
                         const gfxDrawAttributes& attributes, i16 top, const tFontHeader* font);

// Ends every drawing call.
void gfxDrawDone();

namespace gfx {

i16 topOfDisplay();

constexpr gfxRect toDevice(const gfxRect& rect, i16 top) {
    return {rect.x0, static_cast<i16>(top - rect.y1), rect.x1, static_cast<i16>(top - rect.y0)};
}

constexpr bool isInsideOut(const gfxRect& rect) { return rect.x0 > rect.x1 || rect.y0 > rect.y1; }

// A rectangle that is inside out leaves the clip as it is.
void setClip(tEglGC& gc, const gfxRect& designRect, i16 top);
void clipToDisplay(tEglGC& gc);

int setOpacity(const gfxLayerDevice& device, tEglGC& gc, i16 opacity);
void setTransform(tEglGC& gc, const gfxTransform& transform);

} // namespace gfx
