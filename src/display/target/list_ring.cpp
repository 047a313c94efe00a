// A slot of the ring is claimed and written by the graphics thread, handed over, run by the
// controller and, twelve slots later, claimed again. Lists run strictly in order. When one is done
// its buffer is queued, and the layer flips to it at the next vertical sync. Two rules keep the
// picture whole: no list starts while its buffer is on the screen, and the writer never overtakes
// the last list that was queued for showing.
#include "display/target/list_ring.h"

#include "display/target/egl_frame.h"
#include "display/target/egl_layer.h"
#include "display/target/font/glyph_cache.h"
#include "platform/interrupts.h"

namespace dl = EglDisplayList;

std::atomic<i32> eglMaxListConsumed{0};

namespace {

constexpr u32 kListCount = 12;
constexpr std::size_t kGlyphsPerList = 256;

enum class RenderState { Idle, Running, WaitingForFlip };

std::array<tEglRenderList, kListCount> eglRender;

u32 eglListBuilding = 0; // being written
// The interrupt handler shares the rest; threads change them only with interrupts masked.
u32 eglListReady = 0;            // last handed over
u32 eglListExecuting = 0;        // running, or run last
std::atomic<u32> eglListSync{0}; // last whose buffer was queued for showing
std::atomic<RenderState> eglRenderActive{RenderState::Idle};

constexpr u32 after(u32 index) { return (index + 1) % kListCount; }

void egl_StartList(const tEglRenderList& list) {
    i32 used = tEglRenderList::kCapacity - list.free;
    eglMaxListConsumed = std::max(eglMaxListConsumed.load(), used);
    if (list.free == tEglRenderList::kOverflowed) {
        list.words()[0] = dl::kEmptyList;
        list.words()[1] = dl::kInterrupt;
        used = 2;
    }
    DrvStartList(list.memory.physicalAddress, static_cast<u32>(used));
}

void egl_RunNextList() {
    if (eglListExecuting == eglListReady) {
        eglRenderActive = RenderState::Idle;
        return;
    }
    const tEglRenderList& next = eglRender[after(eglListExecuting)];
    if (next.target->shown == next.buffer) {
        eglRenderActive = RenderState::WaitingForFlip;
        return;
    }
    eglRenderActive = RenderState::Running;
    eglListExecuting = after(eglListExecuting);
    egl_StartList(next);
}

} // namespace

bool gfx::createListRing() {
    eglListBuilding = eglListReady = eglListExecuting = eglListSync = 0;
    eglRenderActive = RenderState::Idle;
    for (tEglRenderList& list : eglRender) {
        list = {};
        list.glyphs.reserve(kGlyphsPerList);
        list.memory.size = tEglRenderList::kCapacity * sizeof(u32);
        if (!DrvVideoAlloc(list.memory)) {
            return false;
        }
    }
    return true;
}

void gfx::freeListRing() {
    for (tEglRenderList& list : eglRender) {
        DrvVideoFree(list.memory);
        list = {};
    }
}

void gfx::handOverList() {
    const platform::InterruptGuard guard;
    eglListReady = eglListBuilding;
    if (eglRenderActive == RenderState::Idle) {
        egl_RunNextList();
    }
}

tEglRenderList& gfx::claimList(tEglLayer& layer) {
    const u32 slot = after(eglListBuilding);
    while (layer.shown == layer.back) {
        DrvWaitVsync();
    }
    while (slot == eglListSync) {
        DrvWaitVsync();
    }
    eglListBuilding = slot;
    tEglRenderList& list = eglRender[slot];
    list.target = &layer;
    list.buffer = layer.back;
    list.free = tEglRenderList::kCapacity;
    list.write = list.words();
    return list;
}

bool egl_IsRenderActive() { return eglRenderActive != RenderState::Idle; }

void egl_WaitRenderIdle() {
    while (egl_IsRenderActive()) {
        DrvWaitVsync();
    }
}

void egl_RenderComplete() {
    while (eglListSync != eglListExecuting) {
        tEglRenderList& list = eglRender[after(eglListSync)];
        tEglLayer& layer = *list.target;
        layer.queued = list.buffer;
        DrvLayerQueueBuffer(layer.unit, layer.number, layer.buffers[list.buffer]);
        DrvLayerUpdate(layer.unit, layer.number, true);
        FontGlyphRelease(list);
        eglListSync = after(eglListSync);
    }
    egl_RunNextList();
}

void egl_VerticalSync(u32 unit) {
    for (tEglLayer& layer : eglLayer) {
        if (!layer.enabled || layer.unit != unit) {
            continue;
        }
        if (!DrvLayerUpToDate(unit, layer.number)) {
            DrvLayerUpdate(unit, layer.number, false);
        }
        // Even while the driver holds updates back, so that drawing goes on behind a test picture.
        layer.shown = layer.queued.load();
    }
    if (eglRenderActive == RenderState::WaitingForFlip) {
        egl_RunNextList();
    }
}
