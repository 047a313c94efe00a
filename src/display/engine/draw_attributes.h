// What the drawing walk hands to the device layer with every object.
#pragma once

#include "display/engine/design_tables.h"

struct tEglGC;

struct gfxDrawAttributes {
    u32 fg = kInheritColour;
    u32 bg = kInheritColour;
    i16 brush = kNoIndex;
    i16 pattern = kNoIndex;
    i16 font = kNoIndex;
    gfxRect clip{};
    i16 opacity = kNoIndex;
    i16 layer = kNoIndex;
};

// The engine's record of one layer, filled when the display opens.
struct gfxLayerDevice {
    bool open = false; // without it there is no display device and no font context
    tEglGC* gc = nullptr;
    tEglBitmap* offScreen = nullptr; // the render target double-buffers, so no layer needs one
    bool drawsOffScreen = false;     // the current surface is that bitmap and not the window
    i32 depth = 0;
};
