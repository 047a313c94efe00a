/*
 * Turns the damage list into frames of the render target: one update encloses a frame for each
 * damaged layer that can be selected. In a frame the background comes first, then the roots of
 * hmi_sequence, then the raised objects, all clipped to the damaged rectangles. The list is read
 * throughout and emptied after the last frame, so a refused update leaves its damage for the next
 * attempt.
 */
#include "display/engine/redraw.h"

#include "display/engine/damage.h"
#include "display/engine/device/layers.h"
#include "display/engine/device/rasters.h"
#include "display/engine/device/shapes.h"
#include "display/engine/display.h"
#include "display/engine/draw_objects.h"
#include "display/engine/raised_objects.h"
#include "display/target/egl_frame.h"
#include "display/target/egl_layer.h"

namespace {

bool concerns(i32 slot, i16 layer) {
    return hmi_extentLayer[slot] == layer || hmi_extentLayer[slot] == kEveryLayer;
}

bool isDamaged(i16 layer) {
    for (i32 slot = 0; slot < hmi_extents_count; ++slot) {
        if (concerns(slot, layer)) {
            return true;
        }
    }
    return false;
}

// Calls `action` with each damaged rectangle of the current layer, cut to the view. A layer may be
// narrower than the view, and the render target takes a clip beyond its edge for its first column.
template <typename Action>
void forEachDamagedArea(const tEglGC& gc, Action action) {
    if (gc.target == nullptr) {
        return;
    }
    gfxRect view = gfxGetViewBounds();
    // Rectangles include their last column, so a target 800 wide ends at 799.
    view.x1 = std::min(view.x1, static_cast<i16>(gc.target->width - 1));
    const i16 layer = gfxCurrentLayer();
    for (i32 slot = 0; slot < hmi_extents_count; ++slot) {
        if (concerns(slot, layer)) {
            // Damage wholly outside the view gives no area and is skipped.
            if (const auto area = gfxIntersectRect(hmi_extents[slot], view)) {
                action(*area);
            }
        }
    }
}

// Finishes one root in all areas before starting the next, which keeps later roots on top even
// where damaged rectangles overlap.
void gfxDrawSequence(const gfxLayerDevice& device, tEglGC& gc, bool copy) {
    const auto drawRoot = [&](gfxObjectRef root, i16 layer) {
        forEachDamagedArea(gc, [&](const gfxRect& area) {
            gfxDrawObject(device, gc, {.clip = area, .layer = layer}, root);
        });
    };
    for (const gfxObjectRef root : hmi_sequence) {
        if (root.exists()) {
            drawRoot(root, kNoIndex);
        }
    }
    for (const gfxRaisedObject& raised : gfxRaisedObjects()) {
        // A raised object has lost the ancestors that may have named its layer, so the recorded
        // one is passed along.
        drawRoot(raised.object, raised.layer);
    }
    if (copy) {
        forEachDamagedArea(gc, [&](const gfxRect& area) { gfxCopyLayerArea(device, gc, area); });
    }
}

// One frame of the current layer. The render target reads the damage list at both of its ends.
bool gfxRedrawLayerExtents(bool copy) {
    // Takes the layer chosen by gfxSelectLayer, which must have succeeded before.
    const gfxLayerDevice& device = gfxCurrentLayerDevice();
    tEglGC& gc = *device.gc;
    if (egl_BeginFrame(gc) != 0) {
        return false;
    }
    // All areas are filled before any object is drawn; filling them one by one in between would
    // wipe out objects where two areas overlap.
    forEachDamagedArea(gc, [&](const gfxRect& area) {
        gfxFillBackground(device, gc, hmi_window_background, area);
    });
    gfxDrawSequence(device, gc, copy);
    egl_EndFrame(gc);
    return true;
}

// Having nothing to do counts as success, and so does gfxOverrideUpdate, under which the list
// stays as it is.
int redrawDamage(bool copy) {
    if (!gfxDisplayIsOpen() || gfxOverrideUpdate || hmi_extents_count == 0) {
        return 0;
    }
    if (egl_BeginUpdate() != 0) {
        return -1;
    }
    bool drawn = true;
    // The first refused frame ends the loop.
    for (i16 layer = 0; drawn && layer < hmi_layers_count; ++layer) {
        if (isDamaged(layer) && gfxSelectLayer(layer)) {
            drawn = gfxRedrawLayerExtents(copy);
        }
    }
    // After a failure the list is kept, so layers already drawn in this update are drawn again
    // next time.
    if (drawn) {
        hmi_extents_count = 0;
    }
    // Pairs with egl_BeginUpdate, also when a frame was refused.
    egl_EndUpdate();
    return drawn ? 0 : -1;
}

} // namespace

int gfxFlushOutput() { return redrawDamage(false); }

void gfxRedrawAll(const gfxRect& area, bool copy) {
    // The loop counts in the global itself, because that is where gfxAddExtent finds its layer.
    // Afterwards it stands at hmi_layers_count, so it must be set again before the next extent is
    // added.
    for (gfxExtentLayer = 0; gfxExtentLayer < hmi_layers_count; ++gfxExtentLayer) {
        gfxAddExtent(area);
    }
    redrawDamage(copy);
}
