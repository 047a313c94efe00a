/*
 * Walks the object tree and sends each visible object to the drawing routine for its kind.
 * Attributes are passed down by value, with unset ones filled from the object's own settings, so
 * siblings do not affect each other. Groups recurse through gfxDrawChildren back into
 * gfxDrawObject. Objects outside the clip, fully transparent or on another layer are dropped
 * together with all below them.
 */
#include "display/engine/draw_objects.h"

#include "display/engine/clip_objects.h"
#include "display/engine/device/layers.h"
#include "display/engine/device/rasters.h"
#include "display/engine/device/shapes.h"
#include "display/engine/device/text.h"
#include "display/engine/images/image_objects.h"
#include "display/engine/labels.h"
#include "display/engine/text_io/text_io.h"

namespace {

template <typename Value>
void fillIfUnset(Value& attribute, Value own, Value unset) {
    if (attribute == unset) {
        attribute = own;
    }
}

// A setting that came from further out is kept, and the object's own value only fills a gap.
// Opacity is the exception, as it combines.
gfxDrawAttributes withOwnSettings(gfxDrawAttributes attributes, const gfxObjectTraits& traits,
                                  const gfxObjectNode& node) {
    fillIfUnset(attributes.fg, node.style.fg, kInheritColour);
    fillIfUnset(attributes.bg, node.style.bg, kInheritColour);
    fillIfUnset(attributes.brush, node.style.brush, kNoIndex);
    fillIfUnset(attributes.pattern, node.style.pattern, kNoIndex);
    fillIfUnset(attributes.layer, traits.layer, kNoIndex);
    if (const i16 label = gfxLabelOf(traits); label != kNoIndex) {
        fillIfUnset(attributes.font, hmi_labels[label].font, kNoIndex);
    }
    if (attributes.opacity == kNoIndex) {
        attributes.opacity = node.opacity;
    } else if (node.opacity != kNoIndex) {
        // Opacities multiply: half of kFullOpacity inside another half gives a quarter. The
        // division truncates, so a very small product becomes 0 and the object is not drawn.
        attributes.opacity = static_cast<i16>(attributes.opacity * node.opacity / kFullOpacity);
    }
    return attributes;
}

// Outer settings win, so nothing inside an object of another layer can be on this one.
bool reachesCurrentLayer(i16 layer, gfxObjectKind kind) {
    if (layer != kNoIndex) {
        return layer == gfxCurrentLayer();
    }
    // Groups and clips without a layer are entered on every pass, since their children may name
    // one. Other objects without a layer belong to layer 0. While layer 2 is drawn, an unassigned
    // group is entered, its unassigned rectangle is skipped and its rectangle on layer 2 is drawn.
    return kind == gfxObjectKind::Group || kind == gfxObjectKind::Clip || gfxCurrentLayer() == 0;
}

void drawRectangle(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                   const gfxRectangle& rectangle, const gfxTransform& world) {
    // The fill needs a pattern and the outline a brush, so a rectangle with neither draws nothing.
    const bool fill = rectangle.filled && attributes.pattern != kNoIndex;
    if (fill) {
        gfxRectEntry(device, gc, attributes, rectangle.box, true, world);
    }
    // This holds only after a fill. An unfilled rectangle with the same thin brush and equal
    // colours still gets its outline.
    const bool outlineAddsNothing =
        fill && gfxLineWidth(attributes.brush) <= 0 && attributes.fg == attributes.bg;
    if (attributes.brush != kNoIndex && !outlineAddsNothing) {
        gfxRectEntry(device, gc, attributes, rectangle.box, false, world);
    }
}

} // namespace

void gfxDrawObject(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& inherited,
                   gfxObjectRef object) {
    const gfxObjectNode& node = gfxNodeOf(object);
    const gfxObjectTraits traits = gfxTraitsOf(object);
    // The test covers the whole subtree, so a group's bounds must enclose its children, or they
    // would vanish with it.
    if (!traits.visible || !gfxRectsOverlap(node.bounds, inherited.clip)) {
        return;
    }
    const gfxDrawAttributes attributes = withOwnSettings(inherited, traits, node);
    if (attributes.opacity == 0 || !reachesCurrentLayer(attributes.layer, traits.kind)) {
        return;
    }

    const i16 row = traits.kindIndex;
    switch (traits.kind) {
    case gfxObjectKind::Group:
        gfxDrawChildren(device, gc, attributes, hmi_dobjs[object.index]);
        break;
    case gfxObjectKind::Clip: gfxDrawClip(device, gc, attributes, object.index); break;
    case gfxObjectKind::Rectangle:
        drawRectangle(device, gc, attributes, hmi_rects[row], node.world);
        break;
    case gfxObjectKind::Label:
        gfxDrawLabelObject(device, gc, attributes, hmi_labels[row], node.world);
        break;
    case gfxObjectKind::TextIo:
        gfxDrawTextIo(device, gc, attributes, hmi_dobjs[object.index]);
        break;
    case gfxObjectKind::Raster:
        // The bitmap is made at the first draw that needs it. If that fails it stays null,
        // gfxDrawRaster skips the raster, and the next draw tries again.
        if (hmi_rasters[row].colourBitmap == nullptr) {
            gfxCreateSharedRasterBitmap(hmi_rasters[row]);
        }
        gfxDrawRaster(device, gc, attributes, hmi_rasters[row], node.world);
        break;
    case gfxObjectKind::Image:
        // An image draws nothing as long as it has no loaded raster.
        if (const gfxRaster* raster = gfxLoadedRasterOf(row)) {
            gfxDrawRaster(device, gc, attributes, *raster, node.world);
        }
        break;
    default: break;
    }
}

void gfxDrawChildren(const gfxLayerDevice& device, tEglGC& gc, const gfxDrawAttributes& attributes,
                     const gfxDynamicObject& parent) {
    for (const gfxObjectRef child : gfxChildrenOf(parent)) {
        // Child slots may be empty, and these are passed over. The others are drawn in list order,
        // so later children cover earlier ones.
        if (child.exists()) {
            gfxDrawObject(device, gc, attributes, child);
        }
    }
}
