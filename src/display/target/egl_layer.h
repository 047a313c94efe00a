// A double-buffered layer that the render target draws into. Graphics thread only.
#pragma once

#include "display/target/damage_list.h"
#include "display/target/driver_layers.h"

#include <atomic>
#include <vector>

struct tEglLayer {
    std::atomic<bool> enabled{false}; // the display interrupt reads the rest only while this is set
    u32 number = 0;                   // of the engine's layer and of the hardware layer alike
    u32 unit = 0;
    LayerFormat format = LayerFormat::Rgb16;
    u32 width = 0;
    u32 height = 0;
    u32 stride = 0; // bytes
    u32 colourKey = kNoColourKey;

    std::array<tVideoBuffer, 2> buffers{};
    u32 back = 0;               // being drawn
    std::atomic<u32> queued{0}; // handed to the driver for the next flip
    std::atomic<u32> shown{0};  // on the screen

    // What the last frame changed, in device coordinates; the other buffer lacks just that.
    std::vector<gfxRect> rects;

    const tVideoBuffer& backBuffer() const { return buffers[back]; }
};

extern std::array<tEglLayer, kLayersPerUnit> eglLayer;
