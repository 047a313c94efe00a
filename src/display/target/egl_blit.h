// Draws bitmaps into the current frame. Graphics thread only.
#pragma once

#include "display/target/egl_bitmap.h"
#include "display/target/egl_context.h"

// Draws the whole bitmap with the context's alpha and clip rectangle, its top-left corner at (x, y)
// in device coordinates of 1/16384 pixel. The context's transform turns and scales the bitmap
// about that corner; its translation is taken to be part of (x, y) already.
//
// Returns 0 when drawn or there was nothing to draw, -1 on failure and outside a frame.
int egl_BitBlt(tEglGC& gc, const tEglBitmap* bitmap, i32 x, i32 y);
