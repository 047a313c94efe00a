// Writes the packets of lines, polygons and rectangles into the current render list, in device
// coordinates and with the context's colours, alpha, line width and clip. Like all of the device
// layer, for the thread that drives the engine.
//
// Each gives 0 when the shape was drawn or is invisible, and -1 when the list is full or the
// context has no layer.
#pragma once

#include "display/engine/geometry.h"

#include <span>

struct tEglGC;

int gfxEmitLineState(tEglGC& gc);
int gfxEmitLine(tEglGC& gc, gfxPoint from, gfxPoint to);
int gfxEmitPolyline(tEglGC& gc, std::span<const gfxPoint> points);
// The last point repeats the first. A filled polygon needs three corners, else the result is -1.
int gfxEmitPolygon(tEglGC& gc, std::span<const gfxPoint> points, bool filled);
int gfxEmitRect(tEglGC& gc, const gfxRect& rect, bool filled);
