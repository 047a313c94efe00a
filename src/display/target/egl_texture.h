// The cases of egl_BitBlt that use the controller's texture unit. (x, y) is the place of the
// bitmap's top-left corner, in 1/16384 device pixels. Graphics thread only.
#pragma once

#include "display/target/egl_bitmap.h"
#include "display/target/egl_context.h"

#include <optional>

namespace gfx {

inline constexpr int kEglFractionBits = 14;

struct Point {
    i32 x;
    i32 y;
};

// An upright, translucent bitmap with transparent pixels.
int drawTexturedRectangle(tEglGC& gc, const tEglBitmap& bitmap, i32 x, i32 y);

// A transformed bitmap without an alpha plane.
int drawTexturedQuad(tEglGC& gc, const tEglBitmap& bitmap, i32 x, i32 y);

// The texture unit cannot blend through an alpha plane, so both planes are transformed into
// eglTextureBmp. Returns the pixel at which to draw that upright, or nothing on failure.
std::optional<Point> transformIntoTexture(const tEglGC& gc, const tEglBitmap& bitmap, i32 x, i32 y);

// Makes the plane the drawing surface and fills all of it.
void fillPlane(const tVideoBuffer& plane, bool is16Bit, u32 strideBytes, u32 rows, u32 value);

} // namespace gfx
