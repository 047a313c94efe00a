// The ring of render lists between the graphics thread and the display controller.
#pragma once

#include "display/target/render_list.h"

namespace gfx {

bool createListRing();
void freeListRing();

// Passes the list being built, if there is one, to the controller.
void handOverList();

// Waits for a free slot and makes it the list being built, for the layer's back buffer.
tEglRenderList& claimList(tEglLayer& layer);

} // namespace gfx

// The driver's two callbacks; interrupt context.
void egl_RenderComplete();
void egl_VerticalSync(u32 unit);

// Set until a list has carried the controller's one-time set-up.
inline bool eglInit = true;
