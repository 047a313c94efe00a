// Sending values to the design's animations, by id or by name. Everything that changes on the
// display changes through here. For the thread that drives the engine, except gfxLookupAnimation,
// which reads constant tables only. A result of true means that something changed.
#pragma once

#include "display/engine/design_tables.h"

bool gfxAnimateIndex(gfxAnimationId id, gfxAnimationValue value);
bool gfxAnimateName(const wchar_t* name, gfxAnimationValue value);
// One character at a time, then 0.
bool gfxAnimateNameText(const wchar_t* name, const wchar_t* text);

// These two do nothing while the display is closed.
bool gfxRouteIndex(gfxAnimationId id, gfxAnimationValue value);
bool gfxRouteName(const wchar_t* name, gfxAnimationValue value);

// The id of an animation or a builtin, else kNoIndex.
gfxAnimationId gfxLookupAnimation(const wchar_t* name);
// The id of an animation, else kNoIndex. Remembers the last name found.
gfxAnimationId gfxFindFuncIndex(const wchar_t* name);
gfxAnimationValue gfxGetCurValueByName(const wchar_t* name);
// Null when the id is not an animation's.
const wchar_t* gfxFuncIndexName(gfxAnimationId id);

// Optional observers of every routing, and of names that are neither animations nor builtins.
inline void (*gfxReportFuncIdPtr)(gfxAnimationId id, gfxAnimationValue value) = nullptr;
inline void (*gfxReportFuncPtr)(const wchar_t* name, gfxAnimationValue value) = nullptr;
inline void (*gfxInvalidAnimationNamePtr)(const wchar_t* name, gfxAnimationValue value) = nullptr;
