// What the engine asks of its target beside drawing. Only one thread calls the engine, so the
// target gives it no locks.
#pragma once

#include "platform/clock.h"

struct tEglMutex;

inline tEglMutex* egl_MutexCreate() { return nullptr; }
inline void egl_MutexLock(tEglMutex*) {}
inline void egl_MutexUnlock(tEglMutex*) {}

// Follows every drawing call; packets need no flushing.
inline void egl_DrawDone() {}

inline void egl_Sleep(platform::Duration duration) { platform::sleepFor(duration); }
inline platform::Duration egl_ClockGetTime() { return platform::now(); }
