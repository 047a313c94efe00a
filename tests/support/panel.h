// For tests that draw without the view layer, which otherwise switches the display on.
#pragma once

#include "display/target/egl_frame.h"
#include "display/target/egl_layer.h"
#include "sim/board/display/display_controller.h"

// Call once the render target is open. Layers appear with their first finished frame.
inline void showAllLayers() {
    DrvDisplayEnable(0, true);
    DrvSetLayerUpdateEnabled(0, true);
    for (const tEglLayer& layer : eglLayer) {
        if (layer.enabled) {
            DrvLayerSetVisible(layer.unit, layer.number, true);
            DrvLayerUpdate(layer.unit, layer.number, true);
        }
    }
}

// Lets time pass until all that has been drawn is on the panel.
inline void waitForPanel() {
    egl_WaitRenderIdle();
    platform::sleepFor(sim::kFramePeriod);
}
