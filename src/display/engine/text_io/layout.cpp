// A text is aligned by moving its object. The text's box and its frame are compared on the screen,
// and the difference is carried back into the parent's coordinates, so that it works under any
// transform and wherever earlier texts have left the object.
#include "display/engine/text_io/layout.h"

#include "display/engine/labels.h"
#include "display/engine/object_tree.h"
#include "display/engine/text_io/display_text.h"

namespace gfx {
namespace {

gfxRect frameOf(const TextField& field) {
    const gfxDynamicObject& parent = hmi_dobjs[field.object.node.parent];
    const std::span<const gfxObjectRef> siblings = gfxChildrenOf(parent);
    const auto self = std::ranges::find(siblings, field.ref());
    if (field.justify() < Justify::Start || siblings.size() < 2 || self == siblings.end()) {
        return parent.node.bounds;
    }
    const gfxObjectRef frame = self == siblings.begin() ? self[1] : self[-1];
    return frame.exists() ? gfxObjectBounds(frame) : parent.node.bounds;
}

// Whether the blank before the first glyph's image is left out of the text that is aligned.
bool alignsInk(const TextField& field) {
    const Justify mode = field.justify();
    return mode <= Justify::Start || (field.io.clipOn && mode != Justify::Centre);
}

struct Interval {
    i32 low;
    i32 high;
};

// How far the text must move along one axis of the screen.
gfxQ14 shiftAlong(Interval text, Interval frame, Justify mode, bool runsBackwards) {
    if (mode == Justify::Centre || mode == Justify::Centred) {
        return (frame.low + frame.high - text.low - text.high) * kQ14Half;
    }
    const bool lowEdges = (mode == Justify::Start) != runsBackwards;
    return gfxToQ14(lowEdges ? frame.low - text.low : frame.high - text.high);
}

void align(const TextField& field, gfxTextSize size) {
    if (size.left > 0 && !alignsInk(field)) {
        size.left = 0;
    }
    gfxDynamicObject& object = field.object;
    const gfxTransform& world = object.node.world;
    const gfxRect box = gfxTransformRectBounds(world, gfxTextBox(size));
    const gfxRect frame = frameOf(field);

    gfxQ14Point shift;
    if (gfxMatIsQuarterTurn(world)) {
        shift.y = shiftAlong({box.y0, box.y1}, {frame.y0, frame.y1}, field.justify(), world.b < 0);
    } else {
        shift.x = shiftAlong({box.x0, box.x1}, {frame.x0, frame.x1}, field.justify(), world.a < 0);
    }
    if (shift == gfxQ14Point{}) {
        return;
    }
    const gfxTransform& parentWorld = hmi_dobjs[object.node.parent].node.world;
    const gfxQ14Point move = gfxMatApplyInverseVector(parentWorld, shift.x, shift.y);
    gfxMatTranslate(object.local, move.x, move.y);
    gfxMatTranslate(object.base, move.x, move.y);
    gfxUpdateWorldTransform(field.ref());
}

} // namespace

void layOut(const TextField& field) {
    gfxTextBuffer& display = field.io.display;
    if (!gfxTextIoDisplayText(field, limitsOf(field), display)) {
        return;
    }
    const gfxTextSize size =
        field.measure(display.empty() ? TextField::kNarrowLetter : display.view());
    if (field.io.maxCharCount <= 0 && movesObject(field.justify()) &&
        field.object.node.parent != kNoIndex) {
        align(field, size);
    }
    field.label().text = display.c_str();
    field.label().box = gfxTextBox(size);
    gfxObjectReshaped(field.ref());
}

} // namespace gfx
