// Recording what has to be redrawn. For the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"
#include "display/target/damage_list.h"

// The layer of the rectangles that are added next.
inline i16 gfxExtentLayer = 0;

// Adds as much of the object's stored bounds as is on screen.
void gfxDamageObject(gfxObjectRef object);

void gfxAddExtent(const gfxRect& rect);

// Returns whether a rectangle of the same layer has absorbed this one.
bool gfxMergeExtent(const gfxRect& rect);
