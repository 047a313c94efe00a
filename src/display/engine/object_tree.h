// What follows for an object from its place in the tree: its layer, whether it shows, its world
// transform and its bounds. For the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"

// The outermost ancestor that names a layer wins; without any, it is layer 0.
i16 gfxLayerOfObject(gfxObjectRef object);
i16 gfxInheritedBrush(gfxObjectRef object);
// True when the object or an ancestor is invisible, or on a card that its deck does not show.
bool gfxObjectHidden(gfxObjectRef object);

gfxTransform gfxApplyTransform(i16 baseRow, const gfxOffsetTransform& offset);
// Without an offset row the transform has no translation.
gfxTransform gfxApplyTransform(i16 baseRow, i16 offsetRow);

void gfxUpdateWorldTransform(gfxObjectRef object);
void gfxUpdateChildTransforms(gfxObjectRef object);

inline gfxRect gfxObjectBounds(gfxObjectRef object) { return gfxNodeOf(object).bounds; }

// The raster of a row of hmi_imageobjs, loaded now if it was not; null when it has no picture.
const gfxRaster* gfxLoadedRasterOf(i16 imageRow);

struct gfxMeasuredBounds {
    gfxRect pixels;
    gfxExtent exact;
};

// The bounds of the object's own geometry. An image object's picture is loaded for this, and the
// stored bounds are the answer when it cannot be.
gfxMeasuredBounds gfxObjectGeometryBounds(gfxObjectRef object);

// Both recompute and store the bounds of the object and of all that is below it.
gfxRect gfxComputeObjectBounds(gfxObjectRef object);
gfxMeasuredBounds gfxComputeObjectExtent(gfxObjectRef object);

// Brings a dynamic object (kNoIndex for none) and its ancestors up to date after a change below it.
void gfxUpdateAncestorBounds(i16 index);

// Ends a change of shape: recomputes the bounds of the object and its ancestors, and damages it.
void gfxObjectReshaped(gfxObjectRef object);
// The same for a change of transform or of children, which also needs new world transforms.
void gfxObjectMoved(gfxObjectRef object);

// The row of hmi_labels that the object shows, else kNoIndex.
i16 gfxLabelOf(const gfxObjectTraits& object);
// Fits a label's box to its text, unless that has several lines or its font is not open.
void gfxMeasureLabel(i16 labelRow);
gfxRect gfxTextBounds(const tFontEntry& font, std::wstring_view text, const gfxTransform& m);
