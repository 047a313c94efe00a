/*
 * Makes the 8 by 8 bitmaps of image patterns from image-bank pixels, and at close hands each open
 * font to FontFreeCharRecords and deletes the pattern bitmaps. Handles are nulled as they go, so a
 * second close finds nothing left.
 */
#include "display/engine/device/resources.h"

#include "display/engine/device/dib.h"
#include "display/target/egl.h"
#include "display/target/font/glyph_cache.h"

namespace {

constexpr i32 kPatternSize = 8;

} // namespace

// Overwrites the bitmap without deleting it, so a pattern that still holds one must pass through
// gfxFreeDeviceResources first.
void gfxCreatePattern(gfxPattern& pattern) {
    pattern.bitmap = nullptr;
    if (pattern.kind != gfxPatternKind::Image) {
        return;
    }
    if (u8* bits = gfx::bankPixels(pattern.image)) {
        pattern.bitmap = egl_BitmapFromMemory({.width = kPatternSize,
                                               .height = kPatternSize,
                                               .bytesPerRow = kPatternSize,
                                               .bits = bits});
    }
    if (pattern.bitmap == nullptr) {
        pattern.kind = gfxPatternKind::Background;
    }
}

void gfxFreeDeviceResources() {
    for (tFontEntry& font : hmi_fonts) {
        if (font.handle != nullptr) {
            FontFreeCharRecords(font.handle);
            font.handle = nullptr;
        }
    }
    for (gfxPattern& pattern : hmi_patterns) {
        if (pattern.bitmap != nullptr) {
            egl_BitmapDelete(pattern.bitmap);
            pattern.bitmap = nullptr;
        }
    }
}
