// Opening and closing of the render target.
#include "display/target/egl_bitmap.h"
#include "display/target/egl_frame.h"
#include "display/target/egl_layer.h"
#include "display/target/font/font_engine.h"
#include "display/target/list_ring.h"
#include "display/target/work_bitmaps.h"

std::array<tEglLayer, kLayersPerUnit> eglLayer;

namespace {

constexpr u32 kUnit = 0;
constexpr std::array<u32, 5> kCreatedLayers{0, 2, 3, 4, 5};
constexpr u32 kBlack = 0;

bool createLayer(u32 number) {
    tEglLayer& layer = eglLayer[number];
    layer.number = number;
    layer.unit = kUnit;
    DrvLayerDefaultGeometry(kUnit, number, layer);
    // Rows are padded to the video alignment, so the stride may exceed the bytes that the visible
    // pixels take.
    layer.stride = gfx::roundUp(layer.width * gfx::kPixelBytes, kVideoAlignment);
    layer.back = layer.queued = layer.shown = 0;
    layer.rects.clear();
    // egl_EndFrame stores fewer rectangles than this, or a single one for the whole layer, so the
    // vector does not grow while frames are drawn.
    layer.rects.reserve(hmi_extents_max);

    if (!DrvLayerConfigure(kUnit, number, layer.format, layer.width, layer.height, layer.stride,
                           layer.colourKey) ||
        !DrvLayerAllocBuffer(kUnit, number, layer.buffers[0]) ||
        !DrvLayerAllocBuffer(kUnit, number, layer.buffers[1])) {
        // Closing frees only the layers that are enabled.
        DrvLayerFreeBuffer(kUnit, number, layer.buffers[0]);
        return false;
    }
    // Set once both buffers exist, because from here on the display interrupt may read the layer
    // and egl_CloseDisplay will free it.
    layer.enabled = true;
    DrvLayerQueueBuffer(kUnit, number, layer.buffers[layer.shown]);
    DrvLayerSetPosition(kUnit, number, 0, 0);
    return true;
}

void freeLayer(tEglLayer& layer) {
    DrvLayerSetVisible(layer.unit, layer.number, false);
    DrvLayerUpdate(layer.unit, layer.number, false);
    // Cleared before the rectangles and buffers go, so that the display interrupt stops reading
    // them.
    layer.enabled = false;
    // Assigning a new vector gives up the storage, which clear() would keep.
    layer.rects = std::vector<gfxRect>();
    for (tVideoBuffer& buffer : layer.buffers) {
        DrvLayerFreeBuffer(layer.unit, layer.number, buffer);
    }
}

} // namespace

bool egl_OpenDisplay() {
    std::array<tDisplayConfig, kDisplayUnits> configs;
    // The steps run from left to right and end at the first failure: layers need the open driver,
    // and later layers are not tried once one has failed.
    if (!DrvOpen(configs, kBlack) || !gfx::createListRing() ||
        !std::ranges::all_of(kCreatedLayers, createLayer)) {
        return false;
    }
    egl_GetGC().target = nullptr;
    DrvSetRenderCompleteCallback([](void*) { egl_RenderComplete(); }, nullptr);
    DrvSetVsyncCallback(egl_VerticalSync);
    return egl_CreateWorkBitmaps() == 0 && startFontEngine() == 0;
}

void egl_CloseDisplay() {
    // Lists that were handed over still use the layers and bitmaps, so they must finish before
    // anything below is freed.
    egl_WaitRenderIdle();
    egl_FlushImageDeletes();
    DrvDisplayEnable(kUnit, false);
    egl_GetGC().target = nullptr;
    egl_GetGC().list = nullptr;
    gfx::freeListRing();
    for (tEglLayer& layer : eglLayer) {
        if (layer.enabled) {
            freeLayer(layer);
        }
    }
    egl_FreeWorkBitmaps();
    FontEngineStop();
    // Makes the first list after reopening begin with the initialise command again; egl_BeginFrame
    // clears the flag when it takes it.
    eglInit = true;
    DrvClose();
}
