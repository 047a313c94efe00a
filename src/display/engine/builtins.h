// The operations that a design can drive by routing values to reserved names: select an object with
// gfxSetObj, then move it, recolour it, and so on. Texts arrive one character at a time and end
// with 0. For the thread that drives the engine; a result of true means that something changed.
#pragma once

#include "display/engine/design_tables.h"

// The builtin's index, else kNoIndex. Any thread may ask.
i16 gfxFindBuiltin(const wchar_t* name);

// Both do nothing when there is no such builtin.
bool gfxCallBuiltin(i32 index, gfxAnimationValue value);
bool gfxCallBuiltinByName(const wchar_t* name, gfxAnimationValue value);
