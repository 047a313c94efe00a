/*
 * Loads the graphics context with clip, colours and opacity for a fill, a line or a text. Each of
 * these setters maps the clip to device rows first and sets the opacity last, returning that
 * call's result. Lines and text take their colour from the context's background, fills without a
 * bitmap from its foreground.
 */
#include "display/engine/device/attributes.h"

#include "display/engine/display.h"
#include "display/target/egl.h"
#include "display/target/font/font_engine.h"

namespace {

constexpr u32 kSolidLine = 0xFFFFFFFF;
constexpr i32 kEightBitDepth = 8;

} // namespace

u32 gfxDeviceColor(u32 designColour) {
    // Swaps red and blue and keeps the other bytes: 0x00112233 becomes 0x00332211.
    const u32 rgb =
        (designColour & 0xFF00FF00) | (designColour & 0xFF) << 16 | (designColour >> 16 & 0xFF);
    u32 pixel = 0;
    egl_ConvertColors({&rgb, 1}, {&pixel, 1});
    return pixel;
}

int gfxSetFillAttributes(const gfxLayerDevice& device, tEglGC& gc,
                         const gfxDrawAttributes& attributes, i16 top) {
    gfx::setClip(gc, attributes.clip, top);
    const gfxPattern* pattern = gfxPatternRecord(attributes.pattern);
    const gfxPatternKind kind = pattern != nullptr ? pattern->kind : gfxPatternKind::Foreground;
    const tEglBitmap* bitmap = kind == gfxPatternKind::Image ? pattern->bitmap : nullptr;
    const u32 fill = kind == gfxPatternKind::Foreground ? attributes.fg : attributes.bg;

    egl_SetPattern(gc, bitmap);
    // With a bitmap the two colours trade places: the design's foreground goes to the context's
    // background, and its background to the foreground.
    egl_SetBackground(gc, bitmap != nullptr ? gfxDeviceColor(attributes.fg) : kNoColour);
    egl_SetForeground(gc, gfxDeviceColor(fill));
    return gfx::setOpacity(device, gc, attributes.opacity);
}

int gfxSetLineAttributes(const gfxLayerDevice& device, tEglGC& gc,
                         const gfxDrawAttributes& attributes, i16 top) {
    gfx::setClip(gc, attributes.clip, top);
    egl_SetPattern(gc, nullptr);
    if (const gfxBrush* brush = gfxBrushRecord(attributes.brush)) {
        egl_SetBackground(gc, gfxDeviceColor(attributes.fg));
        egl_SetDashPattern(gc, kSolidLine);
        egl_SetLineWidth(gc, brush->lineWidth);
    } else {
        // Without a brush the line colour is switched off, while dash pattern and width keep their
        // earlier settings.
        egl_SetBackground(gc, kNoColour);
    }
    return gfx::setOpacity(device, gc, attributes.opacity);
}

int gfxSetTextAttributes(const gfxLayerDevice& device, tEglGC& gc,
                         const gfxDrawAttributes& attributes, i16 top, const tFontHeader* font) {
    gfx::setClip(gc, attributes.clip, top);
    FontSetGCFont(gc, font);
    egl_SetPattern(gc, nullptr);
    egl_SetForeground(gc, kNoColour);
    egl_SetBackground(gc, gfxDeviceColor(attributes.fg));
    return gfx::setOpacity(device, gc, attributes.opacity);
}

void gfxDrawDone() { egl_DrawDone(); }

namespace gfx {

i16 topOfDisplay() { return gfxGetClipBounds().y1; }

void setClip(tEglGC& gc, const gfxRect& designRect, i16 top) {
    if (!isInsideOut(designRect)) {
        // The y edges trade places so that y0 stays the smaller: with top 479, design rows 10 to
        // 20 become 459 to 469.
        const gfxRect clip = toDevice(designRect, top);
        egl_SetClipRect(gc, clip.x0, clip.y0, clip.x1, clip.y1);
    }
}

// Since top is the upper edge of these same bounds, the clip starts at device row 0.
void clipToDisplay(tEglGC& gc) { setClip(gc, gfxGetClipBounds(), topOfDisplay()); }

int setOpacity(const gfxLayerDevice& device, tEglGC& gc, i16 opacity) {
    // At 8 bits the object's opacity is ignored and it is drawn opaque.
    return egl_SetAlpha(gc, device.depth == kEightBitDepth ? kFullOpacity : opacity);
}

void setTransform(tEglGC& gc, const gfxTransform& transform) {
    const gfxTransform& m = transform;
    // The matrix is passed on unchanged; unlike the clip, it is not flipped here.
    egl_SetTransform(gc, {.a = m.a, .b = m.b, .c = m.c, .d = m.d, .tx = m.tx, .ty = m.ty});
}

} // namespace gfx
