// The engine's three locks. They are made by the render target, and hold nothing when it makes
// none because only one thread drives the engine.
#pragma once

#include "platform/types.h"

// Both give 0; a slot that does not exist is ignored, and its number is the result.
u32 gfxLock(u32 slot);
u32 gfxUnlock(u32 slot);
