/*
 * Draws a text object in layers: the highlight of the selection, the label over it, and the cursor
 * line on top. Positions in the text become x coordinates by measuring the shown characters before
 * them, so the label must have been laid out from the current text and scroll start.
 */
#include "display/engine/device/shapes.h"
#include "display/engine/device/text.h"
#include "display/engine/text_io/text_field.h"
#include "display/engine/text_io/text_io.h"

namespace {

using gfx::TextField;

// The x, in the object's coordinates, of the gap before a character of the text. A position outside
// the shown part gives the nearer end of that.
i16 gapBefore(const TextField& field, i32 position) {
    const gfxLabel& label = field.label();
    // The label begins at the scroll start: with a start of 3, position 5 is found by measuring
    // two characters. Positions before the view count as 0.
    const i32 count = std::max(position - field.io.scrollStart, 0);
    const std::wstring_view before = std::wstring_view(label.text).substr(0, count);
    if (before.empty()) {
        return label.box.x0;
    }
    const gfxTextSize size = field.measure(before);
    const i32 x = size.width + std::min(size.left, 0);
    return static_cast<i16>(std::clamp<i32>(x, label.box.x0, label.box.x1));
}

} // namespace

void gfxDrawTextIo(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                   const gfxDynamicObject& object) {
    const std::optional<TextField> field = TextField::of(object);
    if (!field) {
        return;
    }
    const gfxTextIo& io = field->io;
    const gfxLabel& label = field->label();
    const gfxTransform& world = object.node.world;

    if (field->hasSelection()) {
        const gfxRect area{gapBefore(*field, io.selectionStart), 0,
                           gapBefore(*field, io.selectionEnd), label.box.y1};
        // A backward selection has its start on the right, so the edges are compared for
        // difference, not order. They coincide when both ends are hidden on the same side.
        if (area.x0 != area.x1) {
            gfxDrawAttributes highlight = attributes;
            highlight.fg = io.highlightColour;
            highlight.pattern = kNoIndex;
            gfxDrawRect(device, gc, highlight, area, true, world);
        }
    }

    gfxDrawLabelObject(device, gc, attributes, label, world);

    if (gfx::isDrawn(field->cursorMode())) {
        const i16 x = gapBefore(*field, field->cursor());
        const gfxPoint line[] = {{x, 0}, {x, label.box.y1}};
        gfxDrawAttributes pen = attributes;
        pen.fg = attributes.bg;
        gfxPolylineEntry(device, gc, pen, std::span(line), world);
    }
}
