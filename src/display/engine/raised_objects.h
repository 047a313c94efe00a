// Objects that have been lifted out of the tree to be drawn over everything else on their layer.
// For the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"

struct gfxRaisedObject {
    gfxObjectRef object;
    i16 parent;         // the former one
    gfxObjectRef* slot; // in hmi_children or hmi_sequence, empty meanwhile
    i16 layer;
    gfxStyle ownStyle;        // before that of the ancestors was copied in
    gfxTransform parentWorld; // at the time of raising
};

// In drawing order; they follow the roots of hmi_sequence.
std::span<const gfxRaisedObject> gfxRaisedObjects();
const gfxRaisedObject* gfxFindRaised(gfxObjectRef object);

// Take a transform from the frame of a raised object's former parent to that of the layer, and
// back. They leave it alone when the object is not raised.
void gfxApplyRaisedTransform(gfxObjectRef object, gfxTransform& m);
void gfxRemoveRaisedTransform(gfxObjectRef object, gfxTransform& m);

// False when the object is raised already, or 16 others are.
bool gfxRaiseObject(gfxObjectRef object);
// False when the object is not raised.
bool gfxUnraiseObject(gfxObjectRef object);
void gfxUnraiseAll();
