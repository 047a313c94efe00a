#include "display/engine/labels.h"

#include "display/engine/object_tree.h"
#include "display/engine/utilities.h"

i16 gfxLabelOf(const gfxObjectTraits& object) {
    switch (object.kind) {
    case gfxObjectKind::PlainText:
    case gfxObjectKind::Label: return object.kindIndex;
    case gfxObjectKind::TextIo: return hmi_textios[object.kindIndex].label;
    default: return kNoIndex;
    }
}

void gfxMeasureLabel(i16 labelRow) {
    gfxLabel& label = hmi_labels[labelRow];
    const std::wstring_view text = label.text;
    if (gfxFontByIndex(label.font) != nullptr && text.find(L'\n') == std::wstring_view::npos) {
        label.box = gfxTextBox(gfxTextExtents(hmi_fonts[label.font], text));
    }
}

void gfxInitTextBounds() {
    for (i16 row = 0; row < gfxRowCount(hmi_labels); ++row) {
        gfxMeasureLabel(row);
    }
    for (i16 index = 0; index < gfxRowCount(hmi_dobjs); ++index) {
        const gfxObjectKind kind = hmi_dobjs[index].kind;
        if (kind == gfxObjectKind::Label || kind == gfxObjectKind::TextIo) {
            gfxUpdateBounds(gfxDynamicRef(index));
        }
    }
    for (i16 index = 0; index < gfxRowCount(hmi_sobjsc); ++index) {
        if (hmi_sobjsc[index].kind == gfxObjectKind::Label) {
            gfxUpdateBounds(gfxStaticRef(index));
        }
    }
}

gfxRect gfxTextBox(const gfxTextSize& size) {
    return {static_cast<i16>(size.left), 0, gfxSaturated<i16>(size.left + size.width),
            static_cast<i16>(size.height)};
}

gfxRect gfxTextBounds(const tFontEntry& font, std::wstring_view text, const gfxTransform& m) {
    return gfxTransformRectBounds(m, gfxTextBox(gfxTextExtents(font, text)));
}
