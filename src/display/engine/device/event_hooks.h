// Where the engine's poll asks for events. The cluster has no input device or timer on this side:
// everything reaches it as routed values, so each hook answers that nothing happened. Like all of
// the device layer, for the thread that drives the engine.
#pragma once

#include "display/engine/draw_attributes.h"

inline bool gfxInputHook(const gfxLayerDevice& /*device*/) { return false; }
// Whether a timer is due now; the poll then runs the idle hook.
inline bool gfxTimerHook() { return false; }
inline bool gfxIdleHook() { return false; }

// Lets ten calls pass and polls the engine on the eleventh.
void gfxPollEveryTenth();
