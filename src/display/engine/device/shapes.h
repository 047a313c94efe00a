// Draws the design's vector shapes, given in object coordinates, into the current frame. Like all
// of the device layer, for the thread that drives the engine.
#pragma once

#include "display/engine/draw_attributes.h"

#include <span>

// The most points that a shape may have, the one that closes a polygon included. Further ones are
// left out.
inline constexpr std::size_t kMaxShapePoints = 6;

// One pass over a rectangle: its fill or its outline.
void gfxDrawRect(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                 const gfxRect& rect, bool filled, const gfxTransform& world);

// The polygon must be convex.
void gfxFillPolygon(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                    std::span<const gfxPoint> points, const gfxTransform& world);
void gfxDrawPolygon(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                    std::span<const gfxPoint> points, const gfxTransform& world);
void gfxDrawPolyline(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                     std::span<const gfxPoint> points, const gfxTransform& world);

// The names by which the drawing walk and text-I/O objects enter.
inline constexpr auto& gfxRectEntry = gfxDrawRect;
inline constexpr auto& gfxPolylineEntry = gfxDrawPolyline;

// Fills an area of the layer opaquely, whatever the context was set to.
void gfxFillBackground(const gfxLayerDevice& device, tEglGC& gc, u32 colour, const gfxRect& area);
