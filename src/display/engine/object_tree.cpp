/*
 * Derives an object's layer, visibility, brush, world transform and bounds from its place in the
 * tree, and stores transforms and bounds in its node. Transforms flow down, since a child's world
 * is multiplied by its parent's; bounds flow up, since a group's bounds are the union of its
 * children's. So a move has to refresh world transforms first, then bounds, then add damage, which
 * is the order gfxObjectMoved keeps. Many functions here trust what is stored in the nodes and
 * give stale answers if a step was left out.
 */
#include "display/engine/object_tree.h"

#include "display/engine/clip_objects.h"
#include "display/engine/damage.h"
#include "display/engine/images/image_objects.h"
#include "display/engine/raised_objects.h"

namespace {

gfxMeasuredBounds roundedOutwards(const gfxExtent& exact) {
    return {gfxQ14RectToPixels(exact), exact};
}

gfxMeasuredBounds boxBounds(const gfxTransform& world, const gfxRect& box) {
    return roundedOutwards(gfxTransformExtent(world, gfxRectToExtent(box)));
}

gfxMeasuredBounds storedBounds(gfxObjectRef object) {
    const gfxRect bounds = gfxObjectBounds(object);
    return {bounds, gfxRectToExtent(bounds)};
}

gfxRect boxOf(const gfxRaster& raster) {
    return {raster.x, raster.y, static_cast<i16>(raster.x + raster.width),
            static_cast<i16>(raster.y + raster.height)};
}

// Recurses through gfxComputeObjectExtent, which stores the bounds of each child on the way, so
// the whole subtree is fresh afterwards.
gfxMeasuredBounds computeGroupBounds(gfxObjectRef object) {
    const gfxDynamicObject& group = hmi_dobjs[object.index];
    if (group.childCount <= 0) {
        // A group without children gets a zero box put through its world transform, so its bounds
        // lie at its own origin.
        return boxBounds(group.node.world, {});
    }
    // Starts without a value rather than with a zero rectangle, which would pull the origin of the
    // display into the union.
    std::optional<gfxMeasuredBounds> all;
    for (const gfxObjectRef child : gfxChildrenOf(group)) {
        if (child.exists()) {
            const gfxMeasuredBounds one = gfxComputeObjectExtent(child);
            all = all ? gfxMeasuredBounds{gfxUnion(all->pixels, one.pixels),
                                          gfxUnion(all->exact, one.exact)}
                      : one;
        }
    }
    // Slots can all be empty, for example while their objects are raised; the group then keeps the
    // bounds it had.
    return all ? *all : storedBounds(object);
}

// Joins the bounds stored in the children without recomputing them, so those must be current. The
// first child replaces the old bounds instead of joining them, otherwise a group could grow but
// not shrink.
void gatherChildBounds(gfxDynamicObject& group) {
    bool first = true;
    for (const gfxObjectRef child : gfxChildrenOf(group)) {
        if (child.exists()) {
            const gfxRect bounds = gfxObjectBounds(child);
            group.node.bounds = first ? bounds : gfxUnion(group.node.bounds, bounds);
            first = false;
        }
    }
}

} // namespace

// The loop overwrites the layer on its way up: with 2 on the object, none on its parent and 1 on
// its grandparent, the answer is 1.
i16 gfxLayerOfObject(gfxObjectRef object) {
    i16 layer = gfxTraitsOf(object).layer;
    for (i16 parent = gfxNodeOf(object).parent; parent != kNoIndex;
         parent = hmi_dobjs[parent].node.parent) {
        object = gfxDynamicRef(parent);
        if (hmi_dobjs[parent].layer != kNoIndex) {
            layer = hmi_dobjs[parent].layer;
        }
    }
    // By now `object` is the root of its tree. Raising clears the parent, so a raised object is
    // found here for itself and for all below it, and its recorded layer overrules the rest.
    if (const gfxRaisedObject* raised = gfxFindRaised(object)) {
        return raised->layer;
    }
    return layer == kNoIndex ? i16{0} : layer;
}

// Asks the ancestors first, so the outermost brush wins and the object's own one counts when no
// ancestor has any.
i16 gfxInheritedBrush(gfxObjectRef object) {
    const gfxObjectNode& node = gfxNodeOf(object);
    const i16 outer =
        node.parent == kNoIndex ? kNoIndex : gfxInheritedBrush(gfxDynamicRef(node.parent));
    return outer != kNoIndex ? outer : node.style.brush;
}

bool gfxObjectHidden(gfxObjectRef object) {
    if (!gfxTraitsOf(object).visible) {
        return true;
    }
    for (i16 index = gfxNodeOf(object).parent; index != kNoIndex;) {
        const gfxDynamicObject& parent = hmi_dobjs[index];
        // A boundary ends the climb: neither its own visibility nor anything above it counts.
        if (parent.kind == gfxObjectKind::Boundary) {
            break;
        }
        const auto shown = gfxChildrenOf(parent);
        // A deck lists the children of its current card alone, so an object missing from its
        // parent's list is on another card.
        if (!parent.visible || std::ranges::find(shown, object) == shown.end()) {
            return true;
        }
        object = gfxDynamicRef(index);
        index = parent.node.parent;
    }
    return false;
}

// The matrix and angle come from the base row, the translation and rx, ry from the offset.
gfxTransform gfxApplyTransform(i16 baseRow, const gfxOffsetTransform& offset) {
    const gfxBaseTransform& base = hmi_basetrans[baseRow];
    return {base.a, base.b, base.c, base.d, offset.tx, offset.ty, base.angle, offset.rx, offset.ry};
}

gfxTransform gfxApplyTransform(i16 baseRow, i16 offsetRow) {
    return gfxApplyTransform(baseRow, offsetRow == kNoIndex ? gfxOffsetTransform{}
                                                            : hmi_offtrans[offsetRow]);
}

// The parent's world must be current already. Objects below are not touched;
// gfxUpdateChildTransforms does that.
void gfxUpdateWorldTransform(gfxObjectRef object) {
    gfxObjectNode& node = gfxNodeOf(object);
    if (object.isDynamic()) {
        node.world = hmi_dobjs[object.index].local;
    } else {
        node.world = gfxApplyTransform(hmi_sobjsc[object.index].baseTransform,
                                       hmi_sobjs[object.index].offset);
        // The tables hold a static object's transform in its former parent's frame, so raising is
        // applied anew each time. A dynamic object's local transform was converted when it was
        // raised.
        gfxApplyRaisedTransform(object, node.world);
    }
    if (node.parent != kNoIndex) {
        gfxMatPostMultiply(node.world, hmi_dobjs[node.parent].node.world);
    }
}

// Goes top-down, as each child's world is a factor in those of its own children. The object's own
// world must be up to date before the call.
void gfxUpdateChildTransforms(gfxObjectRef object) {
    if (!object.isDynamic()) {
        return;
    }
    for (const gfxObjectRef child : gfxChildrenOf(hmi_dobjs[object.index])) {
        if (child.exists()) {
            gfxUpdateWorldTransform(child);
            gfxUpdateChildTransforms(child);
        }
    }
}

// Uses the stored world transform, so that has to be updated first.
gfxMeasuredBounds gfxObjectGeometryBounds(gfxObjectRef object) {
    const gfxObjectTraits traits = gfxTraitsOf(object);
    const i16 row = traits.kindIndex;
    const gfxTransform& world = gfxNodeOf(object).world;
    switch (traits.kind) {
    case gfxObjectKind::Rectangle: {
        // The outline widens the box, and its brush may come from an ancestor; a new brush on a
        // group can thus change the bounds of rectangles below it.
        const i16 breadth = gfxOutlineBreadth(gfxLineWidth(gfxInheritedBrush(object)));
        return roundedOutwards(gfxLineRectExtent(hmi_rects[row].box, breadth, world));
    }
    case gfxObjectKind::Label: return boxBounds(world, hmi_labels[row].box);
    case gfxObjectKind::TextIo: return boxBounds(world, hmi_labels[hmi_textios[row].label].box);
    case gfxObjectKind::Raster: return boxBounds(world, boxOf(hmi_rasters[row]));
    case gfxObjectKind::Clip: return roundedOutwards(gfxClipGeometryBounds(object.index));
    case gfxObjectKind::Image: {
        const gfxRaster* raster = gfxLoadedRasterOf(row);
        return raster != nullptr ? boxBounds(world, boxOf(*raster)) : storedBounds(object);
    }
    default: return {};
    }
}

gfxRect gfxComputeObjectBounds(gfxObjectRef object) {
    return gfxComputeObjectExtent(object).pixels;
}

gfxMeasuredBounds gfxComputeObjectExtent(gfxObjectRef object) {
    // The index of a static object belongs to another table, so hmi_dobjs may be read only after
    // the isDynamic test.
    const bool isGroup = object.isDynamic() && hmi_dobjs[object.index].kind == gfxObjectKind::Group;
    const gfxMeasuredBounds bounds =
        isGroup ? computeGroupBounds(object) : gfxObjectGeometryBounds(object);
    gfxNodeOf(object).bounds = bounds.pixels;
    return bounds;
}

// Works from the inside outwards, so each ancestor finds the new bounds of the one below it.
// Siblings contribute their stored bounds, which spares recomputing their subtrees.
void gfxUpdateAncestorBounds(i16 index) {
    for (; index != kNoIndex; index = hmi_dobjs[index].node.parent) {
        gfxDynamicObject& object = hmi_dobjs[index];
        switch (object.kind) {
        case gfxObjectKind::Group: gatherChildBounds(object); break;
        case gfxObjectKind::Clip: gfxUpdateClipBounds(index); break;
        default: object.node.bounds = gfxObjectGeometryBounds(gfxDynamicRef(index)).pixels; break;
        }
    }
}

void gfxUpdateBounds(gfxObjectRef object) {
    gfxComputeObjectBounds(object);
    gfxUpdateAncestorBounds(gfxNodeOf(object).parent);
}

// This damages the new shape. The area the object leaves has to be damaged before the change, as
// gfxApplyDeck and gfxRaiseObject do.
void gfxObjectReshaped(gfxObjectRef object) {
    gfxUpdateBounds(object);
    gfxDamageObject(object);
}

void gfxObjectMoved(gfxObjectRef object) {
    gfxUpdateWorldTransform(object);
    gfxUpdateChildTransforms(object);
    gfxObjectReshaped(object);
}
