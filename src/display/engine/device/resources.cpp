#include "display/engine/device/resources.h"

#include "display/engine/device/dib.h"
#include "display/engine/object_tree.h"
#include "display/target/egl.h"
#include "display/target/font/glyph_cache.h"

namespace {

constexpr i32 kPatternSize = 8;

void updateBounds(gfxObjectRef object) {
    gfxComputeObjectBounds(object);
    gfxUpdateAncestorBounds(gfxNodeOf(object).parent);
}

} // namespace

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

void gfxInitTextBounds() {
    for (i16 row = 0; row < gfxRowCount(hmi_labels); ++row) {
        gfxMeasureLabel(row);
    }
    for (i16 index = 0; index < gfxRowCount(hmi_dobjs); ++index) {
        const gfxObjectKind kind = hmi_dobjs[index].kind;
        if (kind == gfxObjectKind::Label || kind == gfxObjectKind::TextIo) {
            updateBounds(gfxDynamicRef(index));
        }
    }
    for (i16 index = 0; index < gfxRowCount(hmi_sobjsc); ++index) {
        if (hmi_sobjsc[index].kind == gfxObjectKind::Label) {
            updateBounds(gfxStaticRef(index));
        }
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
