// The rectangles of one layer never overlap, so no pixel is drawn twice and translucent objects
// come out as in a full redraw. A new rectangle that overlaps a listed one is united with it; the
// union may reach further rectangles, which are taken in as well until none is left.
#include "display/engine/damage.h"

#include "display/engine/object_tree.h"
#include "display/hmi_rt/gfx_error.h"

namespace {

constexpr i32 kNoSlot = -1;

i32 findOverlapping(const gfxRect& rect, i32 exceptSlot) {
    for (i32 slot = 0; slot < hmi_extents_count; ++slot) {
        if (slot != exceptSlot && hmi_extentLayer[slot] == gfxExtentLayer &&
            gfxRectsOverlap(hmi_extents[slot], rect)) {
            return slot;
        }
    }
    return kNoSlot;
}

void removeSlot(i32 slot) {
    std::shift_left(hmi_extents.begin() + slot, hmi_extents.begin() + hmi_extents_count, 1);
    std::shift_left(hmi_extentLayer.begin() + slot, hmi_extentLayer.begin() + hmi_extents_count, 1);
    --hmi_extents_count;
}

// What the clips above an object leave of its bounds.
std::optional<gfxRect> uncutPart(const gfxObjectNode& node) {
    std::optional<gfxRect> part = node.bounds;
    for (i16 index = node.parent; part && index != kNoIndex;) {
        const gfxDynamicObject& ancestor = hmi_dobjs[index];
        if (ancestor.kind == gfxObjectKind::Boundary) {
            break;
        }
        if (ancestor.kind == gfxObjectKind::Clip) {
            part = gfxIntersectRect(*part, ancestor.node.bounds);
        }
        index = ancestor.node.parent;
    }
    return part;
}

} // namespace

void gfxDamageObject(gfxObjectRef object) {
    const gfxObjectNode& node = gfxNodeOf(object);
    if (gfxRectIsPoint(node.bounds) || gfxObjectHidden(object)) {
        return;
    }
    if (const auto part = uncutPart(node)) {
        gfxExtentLayer = gfxLayerOfObject(object);
        gfxAddExtent(*part);
    }
}

void gfxAddExtent(const gfxRect& rect) {
    if (gfxMergeExtent(rect)) {
        return;
    }
    if (hmi_extents_count >= hmi_extents_max) {
        HmiGfxReportError(L"exceeded max number of extents");
        return;
    }
    hmi_extents[hmi_extents_count] = rect;
    hmi_extentLayer[hmi_extents_count] = gfxExtentLayer;
    ++hmi_extents_count;
}

bool gfxMergeExtent(const gfxRect& rect) {
    i32 slot = findOverlapping(rect, kNoSlot);
    if (slot == kNoSlot) {
        return false;
    }
    gfxRect merged = gfxUnion(hmi_extents[slot], rect);
    if (merged == hmi_extents[slot]) {
        return true;
    }
    for (i32 other = findOverlapping(merged, slot); other != kNoSlot;
         other = findOverlapping(merged, slot)) {
        merged = gfxUnion(merged, hmi_extents[other]);
        removeSlot(std::max(slot, other));
        slot = std::min(slot, other);
    }
    hmi_extents[slot] = merged;
    return true;
}
