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

// Recomputes the bounds of the object, of all below it and of its ancestors.
void gfxUpdateBounds(gfxObjectRef object);

// Ends a change of shape: updates the bounds and damages the object.
void gfxObjectReshaped(gfxObjectRef object);
// The same for a change of transform or of children, which also needs new world transforms.
void gfxObjectMoved(gfxObjectRef object);
