// The controller can copy a rectangle, and it can blend one through an alpha map. Everything else
// that an upright bitmap needs is made from those two with the work bitmaps:
//
//   colour only                a copy
//   colour and alpha           a blend through the bitmap's own alpha plane
//   alpha only (glyphs)        a blend of a bitmap that is filled with the pen colour
//   translucent, colour only   a blend through a map that is filled with the drawing alpha
//   translucent, with alpha    drawn opaquely on a copy of the background, and that translucently
//
// Transformed bitmaps are left to egl_texture.cpp.
#include "display/target/egl_blit.h"

#include "display/hmi_rt/gfx_error.h"
#include "display/target/egl_layer.h"
#include "display/target/egl_texture.h"
#include "display/target/render_list.h"
#include "display/target/work_bitmaps.h"

#include <optional>

namespace dl = EglDisplayList;

namespace {

// A point of a 16-bit plane.
struct Place {
    u32 address;
    u32 strideBytes;
    u32 x;
    u32 y;

    u32 stride() const { return strideBytes / gfx::kPixelBytes; }
    u32 xy() const { return dl::xy12(x, y); }
};

// The part of a bitmap that lies inside the clip rectangle.
struct Part {
    u32 x;
    u32 y;
    u32 width;
    u32 height;
};

int refuse(const wchar_t* message) {
    HmiGfxReportError(message);
    return -1;
}

Place placeIn(const tEglBitmap& bitmap, u32 x, u32 y) {
    return {bitmap.colour.physicalAddress, bitmap.colourStride(), x, y};
}

int copy(const Place& from, const Place& to, const Part& part) {
    return egl_Emit({dl::kCopy, dl::addr26(from.address), from.stride(), from.xy(),
                     dl::addr26(to.address), to.stride(), to.xy(),
                     dl::wh12(part.width, part.height)});
}

int blendThroughAlphaMap(const tEglBitmap& bitmap, const Part& part, const Place& to) {
    // The map's base must be aligned; what is cut off the address moves into the coordinates.
    const u32 stride = std::max(bitmap.alphaStride(), 1U);
    const u32 excess = bitmap.alpha.physicalAddress % kVideoAlignment;
    const Place from = placeIn(bitmap, part.x, part.y);
    egl_EmitSurface(to.address, true, to.strideBytes);
    return egl_Emit({dl::registerWrite(dl::kRegAlphaMap),
                     dl::addr26(bitmap.alpha.physicalAddress - excess), dl::kAlphaMapBlend,
                     dl::addr26(from.address), from.stride(), from.xy(), stride,
                     dl::xy12(part.x + excess % stride, part.y + excess / stride), to.xy(),
                     dl::wh12(part.width, part.height)});
}

int blendInPenColour(const tEglGC& gc, tEglBitmap glyph, const Part& part, const Place& to) {
    if (glyph.height * glyph.colourStride() > eglColorBmp.colour.size) {
        return refuse(L"ERROR - Insufficient space for alpha map colorization!");
    }
    if (gc.penColour != eglColorBmpColor) {
        eglColorBmpColor = gc.penColour;
        gfx::fillPlane(eglColorBmp.colour, true, eglColorBmp.colourStride(), eglColorBmp.height,
                       gc.penColour);
    }
    glyph.colour = eglColorBmp.colour;
    return blendThroughAlphaMap(glyph, part, to);
}

int drawOpaque(const tEglGC& gc, const tEglBitmap& bitmap, const Part& part, const Place& to) {
    if (!bitmap.alpha) {
        egl_EmitSurface(to.address, true, to.strideBytes);
        return copy(placeIn(bitmap, part.x, part.y), to, part);
    }
    return bitmap.colour ? blendThroughAlphaMap(bitmap, part, to)
                         : blendInPenColour(gc, bitmap, part, to);
}

int drawTranslucentColour(const tEglGC& gc, tEglBitmap bitmap, const Part& part, const Place& to) {
    if (bitmap.alphaStride() * bitmap.height > eglBlendBmp.alpha.size) {
        return refuse(L"ERROR - Insufficient scratch space for bitmap blending!");
    }
    bitmap.alpha = eglBlendBmp.alpha;
    // Filled as a 16-bit surface, two alpha values at a time.
    egl_EmitSurface(bitmap.alpha.physicalAddress, true, bitmap.alphaStride());
    egl_EmitFgColor(gc.alpha | u32{gc.alpha} << 8);
    egl_Emit({dl::kFill, dl::xy16(0, 0), dl::wh12((bitmap.width + 1) / 2, bitmap.height)});
    return blendThroughAlphaMap(bitmap, part, to);
}

int drawTranslucentAlpha(const tEglGC& gc, const tEglBitmap& bitmap, const Part& part,
                         const Place& to) {
    eglScratchBmp.width = part.width;
    eglScratchBmp.height = part.height;
    if (eglScratchBmp.colourStride() * part.height > eglScratchBmp.colour.size) {
        return refuse(L"ERROR - Insufficient scratch space for complex bitmap blending!");
    }
    const Place scratch = placeIn(eglScratchBmp, 0, 0);
    if (copy(to, scratch, part) != 0 || drawOpaque(gc, bitmap, part, scratch) != 0) {
        return -1;
    }
    return drawTranslucentColour(gc, eglScratchBmp, {0, 0, part.width, part.height}, to);
}

i32 nearestPixel(i32 position) {
    return static_cast<i32>((i64{position} + kEglOne / 2) >> gfx::kEglFractionBits);
}

int drawUpright(const tEglGC& gc, const tEglBitmap& bitmap, i32 x, i32 y) {
    const i32 left = std::max<i32>(x, gc.clip.x0);
    const i32 top = std::max<i32>(y, gc.clip.y0);
    // The clip rectangle may have been set for a larger layer.
    const i32 right = std::min(
        {x + static_cast<i32>(bitmap.width), gc.clip.x1 + 1, static_cast<i32>(gc.target->width)});
    const i32 bottom = std::min(
        {y + static_cast<i32>(bitmap.height), gc.clip.y1 + 1, static_cast<i32>(gc.target->height)});
    if (left >= right || top >= bottom) {
        return 0;
    }
    const Part part{static_cast<u32>(left - x), static_cast<u32>(top - y),
                    static_cast<u32>(right - left), static_cast<u32>(bottom - top)};
    const Place to{gc.target->backBuffer().physicalAddress, gc.target->stride,
                   static_cast<u32>(left), static_cast<u32>(top)};

    egl_EmitClipOff();
    if (gc.alpha == gfx::kFullAlpha) {
        return drawOpaque(gc, bitmap, part, to);
    }
    return bitmap.alpha ? drawTranslucentAlpha(gc, bitmap, part, to)
                        : drawTranslucentColour(gc, bitmap, part, to);
}

bool inOtherSegment(const tVideoBuffer& plane, const tEglLayer& layer) {
    return plane &&
           ((plane.physicalAddress ^ layer.backBuffer().physicalAddress) & dl::kSegmentBit) != 0;
}

bool isUpright(const tEglTransform& transform) {
    return transform.a == kEglOne && transform.d == kEglOne && transform.b == 0 && transform.c == 0;
}

} // namespace

int egl_BitBlt(tEglGC& gc, const tEglBitmap* bitmap, i32 x, i32 y) {
    if (gc.rasterMode != kRasterModeCopy || gc.alpha == 0) {
        return 0;
    }
    if (gc.target == nullptr || gc.list == nullptr || bitmap == nullptr) {
        return -1;
    }
    if (!bitmap->colour && !bitmap->alpha) {
        return 0;
    }
    if (inOtherSegment(bitmap->colour, *gc.target)) {
        return refuse(L"ERROR - Segment mismatch between image and frame buffer!");
    }
    if (inOtherSegment(bitmap->alpha, *gc.target)) {
        return refuse(L"ERROR - Segment mismatch between alpha-map and frame buffer!");
    }
    egl_EmitReg10C(bitmap->transparent ? dl::kCopyTransparent : 0);

    if (isUpright(gc.transform)) {
        return bitmap->transparent && gc.alpha != gfx::kFullAlpha
                   ? gfx::drawTexturedRectangle(gc, *bitmap, x, y)
                   : drawUpright(gc, *bitmap, nearestPixel(x), nearestPixel(y));
    }
    if (!bitmap->colour) {
        return 0;
    }
    if (!bitmap->alpha) {
        return gfx::drawTexturedQuad(gc, *bitmap, x, y);
    }
    const std::optional<gfx::Point> corner = gfx::transformIntoTexture(gc, *bitmap, x, y);
    return corner ? drawUpright(gc, eglTextureBmp, corner->x, corner->y) : -1;
}
