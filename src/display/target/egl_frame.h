// The render target's life and frame cycle. One update brackets a flush of the engine; inside it,
// each damaged layer is selected and drawn in one frame, which becomes one render list. Graphics
// thread only. Functions that return int give 0 or -1.
#pragma once

#include "display/target/egl_context.h"

#include <atomic>

// Opens the driver, creates the layers and starts the font engine.
bool egl_OpenDisplay();
void egl_CloseDisplay();
inline void egl_DisplayOpenedHook() { DrvTargetReady(); }

int egl_BeginUpdate();
int egl_EndUpdate();

// A layer that does not exist leaves the context without a target.
int egl_SelectLayer(i16 layer);

// Waits until the target's back buffer has left the screen, and brings that buffer up to date.
int egl_BeginFrame(tEglGC& gc);
int egl_EndFrame(tEglGC& gc);

// True while a list is running or waiting to. Any thread may ask.
bool egl_IsRenderActive();

// Waits until every list that was handed over has run. Any thread may call it.
void egl_WaitRenderIdle();

extern std::atomic<bool> eglUpdateActive;

// Words of the longest list so far; one more than a list holds after an overflow.
extern std::atomic<i32> eglMaxListConsumed;
