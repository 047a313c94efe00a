// The numbers and strings that drive text-I/O, image and clip objects. For the thread that drives
// the engine.
#pragma once

#include "display/engine/design_tables.h"

// The object's first function of this type, else null.
const gfxFunction* gfxFindFunction(gfxFunctionType type, const gfxDynamicObject& object);

// The row of hmi_custI or hmi_custS that holds the object's attribute, else kNoIndex.
i16 gfxFindCustomI(u32 code, const gfxDynamicObject& object);
i16 gfxFindCustomS(u32 code, const gfxDynamicObject& object);

// The animation that drives the object's attribute, else kNoIndex.
gfxAnimationId gfxCustomIAnimation(u32 code, const gfxDynamicObject& object);
gfxAnimationId gfxCustomFAnimation(u32 code, const gfxDynamicObject& object);
gfxAnimationId gfxCustomSAnimation(u32 code, const gfxDynamicObject& object);

// Custom values keep the low 18 bits of a routed value, with their sign.
constexpr i32 gfxCustomValue(gfxAnimationValue value) { return gfxToQ14(value) >> kQ14Bits; }

// Stores the value as the record's flags say. Returns false when it was skipped.
bool gfxApplyCustomNumber(gfxCustomRecord& record, gfxAnimationValue value);
// Takes one character, or 0 for the end of the text.
void gfxApplyCustomString(gfxCustomString& record, gfxAnimationValue value);

// Hands a stored value to the function's object, which damages its new area if it changes.
bool gfxApplyCustomToObject(const gfxFunction& function, gfxAnimationValue value, u32 code);
