/*
 * Keeps the number of the current layer, and changes it only after the render target has accepted
 * the new one.
 */
#include "display/engine/device/layers.h"

#include "display/engine/design_tables.h"
#include "display/engine/device/report.h"
#include "display/target/egl.h"

namespace {

i16 currentLayer = 0;

} // namespace

i16 gfxCurrentLayer() { return currentLayer; }

bool gfxSelectLayer(i16 layer) {
    // The current layer returns at once, without a call to the target.
    if (layer == currentLayer) {
        return true;
    }
    if (layer < 0 || layer >= hmi_layers_count) {
        gfx::reportError(L"Error invalid layer: %d", layer);
        return false;
    }
    if (egl_SelectLayer(layer) != 0) {
        gfx::reportError(L"Error trying to draw to layer %d", layer);
        return false;
    }
    currentLayer = layer;
    return true;
}
