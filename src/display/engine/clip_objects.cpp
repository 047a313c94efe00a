/*
 * Finds the window through which a clip shows its children, takes over routed sizes and offsets,
 * and draws the children within that window. The window has no position of its own: it hangs on
 * the outermost corner of the children, with the clip's offsets undone, so that scrolling moves
 * the children and not the window. The children's bounds must therefore be up to date before the
 * stored bounds of the clip are refreshed.
 */
#include "display/engine/clip_objects.h"

#include "display/engine/custom_values.h"
#include "display/engine/damage.h"
#include "display/engine/draw_objects.h"
#include "display/engine/object_tree.h"

namespace {

constexpr gfxRect kEmptyClipBox{0, 0, 20, 20};

// Stored takes the pixel bounds that the children already have, and Recomputed works out their
// exact extents.
enum class ChildBounds : u8 { Stored, Recomputed };

// The axes that the clip's world transform flips. On a flipped axis the window starts at the
// children's largest coordinate and runs towards smaller ones.
struct Mirroring {
    bool x = false;
    bool y = false;
};

bool hasOffset(const gfxClip& clip) { return clip.xOffset != 0 || clip.yOffset != 0; }

gfxTransform offsetOf(const gfxClip& clip) {
    return gfxTranslation(gfxToQ14(clip.xOffset), gfxToQ14(clip.yOffset));
}

// From the window's first pixel to its last.
gfxQ14Point spanOf(const gfxClip& clip) {
    // A width of 100 runs from pixel 0 to 99, so it spans 99. Size 0 is kept at 0, as it would
    // otherwise give -1.
    const auto span = [](i16 size) { return size == 0 ? 0 : gfxToQ14(size - 1); };
    return {span(clip.width), span(clip.height)};
}

gfxQ14Point cornerOfChildren(const gfxDynamicObject& object, ChildBounds source, Mirroring mirrored,
                             const std::optional<gfxTransform>& unscroll) {
    const auto outermost = [](bool mirror, gfxQ14 a, gfxQ14 b) {
        return mirror ? std::max(a, b) : std::min(a, b);
    };
    const auto children = gfxChildrenOf(object);
    gfxQ14Point corner;
    for (const gfxObjectRef& child : children) {
        if (!child.exists()) {
            continue;
        }
        const gfxExtent extent = source == ChildBounds::Stored
                                     ? gfxRectToExtent(gfxObjectBounds(child))
                                     : gfxComputeObjectExtent(child).exact;
        gfxQ14Point point{mirrored.x ? extent.x1 : extent.x0, mirrored.y ? extent.y1 : extent.y0};
        if (unscroll) {
            point = gfxMatApplyPoint(*unscroll, point.x, point.y);
        }
        corner = &child == &children.front()
                     ? point
                     : gfxQ14Point{outermost(mirrored.x, corner.x, point.x),
                                   outermost(mirrored.y, corner.y, point.y)};
    }
    return corner;
}

gfxExtent uprightWindow(const gfxDynamicObject& object, const gfxClip& clip, ChildBounds source) {
    const gfxTransform& world = object.node.world;
    // Only the direction matters here: a negative component means that the axis is mirrored. The
    // full size is used because the span of a one-pixel window is 0 and would show no sign.
    const gfxQ14Point size = gfxMatApplyVector(world, gfxToQ14(clip.width), gfxToQ14(clip.height));
    const Mirroring mirrored{size.x < 0, size.y < 0};

    // Takes a point on the screen to where it would be without the offsets.
    std::optional<gfxTransform> unscroll;
    if (hasOffset(clip)) {
        gfxTransform inverse = world;
        gfxMatInvert(inverse);
        // Builds world * offset * inverse: back into the clip's frame, along by the offset, and
        // out to the screen again. Where world doubles sizes, an xOffset of 10 thus moves a point
        // by 20 on the screen.
        unscroll = offsetOf(clip);
        gfxMatPostMultiply(*unscroll, world);
        gfxMatMultiply(*unscroll, inverse);
    }

    const gfxQ14Point near = cornerOfChildren(object, source, mirrored, unscroll);
    const gfxQ14Point span = spanOf(clip);
    const gfxQ14Point diagonal = gfxMatApplyVector(world, span.x, span.y);
    const gfxQ14Point far{gfxQ14Sum(near.x, diagonal.x), gfxQ14Sum(near.y, diagonal.y)};
    // On a mirrored axis far lies before near, so the two swap to keep the extent in order. With
    // near.x at 300 and a width of 100 at scale 1, far.x is 201 and the extent runs from 201 to
    // 300.
    return {mirrored.x ? far.x : near.x, mirrored.y ? far.y : near.y, mirrored.x ? near.x : far.x,
            mirrored.y ? near.y : far.y};
}

// The children are measured in the clip's own frame, and the window is turned afterwards.
gfxExtent turnedWindow(i16 index, const gfxClip& clip) {
    gfxDynamicObject& object = hmi_dobjs[index];
    // Overwrites the object's world transform and updates the children under it, so each use must
    // be followed by one with the real transform.
    const auto cornerUnder = [&](const gfxTransform& world) {
        object.node.world = world;
        gfxUpdateChildTransforms(gfxDynamicRef(index));
        return cornerOfChildren(object, ChildBounds::Recomputed, {}, std::nullopt);
    };
    // Copied first, because the next line replaces the transform in the object.
    gfxTransform world = object.node.world;
    const gfxQ14Point corner = cornerUnder({});
    cornerUnder(world); // puts the children's transforms and bounds back

    // The offset goes on within the clip's own frame, before the turn. The result is the upright
    // box around the turned window, and so may be larger than the window.
    gfxMatMultiply(world, offsetOf(clip));
    const gfxQ14Point span = spanOf(clip);
    return gfxTransformExtent(
        world, {corner.x, corner.y, gfxQ14Sum(corner.x, span.x), gfxQ14Sum(corner.y, span.y)});
}

gfxExtent windowOf(i16 index, ChildBounds source) {
    const gfxDynamicObject& object = hmi_dobjs[index];
    const gfxTransform& world = object.node.world;
    // Without children there is no corner to hang the window on, so a fixed box stands in,
    // whatever the clip's size.
    if (object.childCount <= 0) {
        return gfxTransformExtent(world, gfxRectToExtent(kEmptyClipBox));
    }
    const gfxClip& clip = hmi_clips[object.kindIndex];
    return gfxMatIsUpright(world) ? uprightWindow(object, clip, source) : turnedWindow(index, clip);
}

gfxCustomRecord* recordOf(const gfxDynamicObject& object, u32 code) {
    const i16 row = gfxFindCustomI(code, object);
    return row == kNoIndex ? nullptr : &hmi_custI[row];
}

// Takes over a routed width and height, or x and y offset. A paired clip waits for both halves.
bool takePair(const gfxDynamicObject& object, u32 xCode, u32 yCode, u32 routedCode, i16& x,
              i16& y) {
    const gfxCustomRecord* paired = recordOf(object, gfxClipAttribute::kPaired);
    const gfxCustomRecord* partner = recordOf(object, routedCode == xCode ? yCode : xCode);
    // In a paired clip, a width that arrives alone returns false and stays marked as changed. When
    // the height follows, the mark shows that the width is there, and both are taken together.
    const bool partnerArrived =
        partner != nullptr && (partner->flags & gfxCustomRecord::kChanged) != 0;
    if (paired != nullptr && paired->value != 0 && !partnerArrived) {
        return false;
    }
    const auto take = [&object](u32 code, i16& field) {
        if (gfxCustomRecord* record = recordOf(object, code)) {
            record->flags &= static_cast<u8>(~gfxCustomRecord::kChanged);
            field = static_cast<i16>(record->value);
        }
    };
    // Both fields are refreshed even when the clip is not paired, and clearing the marks makes the
    // next pair wait for two new values.
    take(xCode, x);
    take(yCode, y);
    return true;
}

} // namespace

gfxExtent gfxClipGeometryBounds(i16 index) { return windowOf(index, ChildBounds::Recomputed); }

void gfxUpdateClipBounds(i16 index) {
    const gfxRect bounds = gfxQ14RectToPixels(windowOf(index, ChildBounds::Stored));
    gfxRect& stored = hmi_dobjs[index].node.bounds;
    if (bounds != stored) {
        // A child that drags the window along covers and uncovers its siblings.
        gfxDamageObject(gfxDynamicRef(index));
        stored = bounds;
        gfxDamageObject(gfxDynamicRef(index));
    }
}

bool gfxUpdateClipFromCustom(i16 index, u32 code) {
    using Attribute = gfxClipAttribute;
    gfxDynamicObject& object = hmi_dobjs[index];
    gfxClip& clip = hmi_clips[object.kindIndex];
    switch (code) {
    case Attribute::kWidth:
    case Attribute::kHeight:
        if (!takePair(object, Attribute::kWidth, Attribute::kHeight, code, clip.width,
                      clip.height)) {
            return false;
        }
        gfxObjectReshaped(gfxDynamicRef(index));
        return true;
    case Attribute::kXOffset:
    case Attribute::kYOffset: {
        // Has to be read before takePair overwrites the offsets in the clip.
        const gfxTransform oldOffset = offsetOf(clip);
        if (!takePair(object, Attribute::kXOffset, Attribute::kYOffset, code, clip.xOffset,
                      clip.yOffset)) {
            return false;
        }
        // Cancels the old offset and then applies the new one, since local already contains the
        // old. Going from an xOffset of 10 to 25 shifts the children by -15.
        gfxMatMultiply(object.local, oldOffset);
        gfxMatMultiply(object.local,
                       gfxTranslation(gfxToQ14(-clip.xOffset), gfxToQ14(-clip.yOffset)));
        gfxObjectMoved(gfxDynamicRef(index));
        return true;
    }
    default: return false;
    }
}

void gfxDrawClip(const gfxLayerDevice& device, tEglGC& gc, gfxDrawAttributes attributes,
                 i16 index) {
    const gfxDynamicObject& object = hmi_dobjs[index];
    const gfxClip& clip = hmi_clips[object.kindIndex];
    const auto window = gfxIntersectRect(attributes.clip, object.node.bounds);
    // A zero size needs its own test, because sizes 0 and 1 both have a span of 0 and the bounds
    // cannot tell them apart.
    if (object.visible && window && clip.width != 0 && clip.height != 0) {
        // The attributes are this call's own copy, so the narrower clip reaches the children, and
        // clips nested among them, but not the siblings.
        attributes.clip = *window;
        gfxDrawChildren(device, gc, attributes, object);
    }
}
