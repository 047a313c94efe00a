// Only damaged rectangles are redrawn, into the back buffer. That buffer is two frames old, so it
// also lacks what the previous frame drew into the other one: every frame therefore begins by
// copying the previous frame's rectangles across, and ends by remembering its own.
#include "display/target/egl_frame.h"

#include "display/target/egl_bitmap.h"
#include "display/target/egl_layer.h"
#include "display/target/list_ring.h"
#include "display/target/work_bitmaps.h"

#include <utility>

namespace dl = EglDisplayList;

std::atomic<bool> eglUpdateActive{false};

namespace {

// The engine empties the damage list while it draws, but leaves the rectangles in place.
i32 extentsAtFrameStart = 0;

gfxRect wholeOf(const tEglLayer& layer) {
    return {0, 0, static_cast<i16>(layer.width - 1), static_cast<i16>(layer.height - 1)};
}

template <typename Visit>
void forEachExtentOf(const tEglLayer& layer, Visit visit) {
    for (i32 i = 0; i < extentsAtFrameStart; ++i) {
        if (hmi_extentLayer[i] == kEveryLayer || std::cmp_equal(hmi_extentLayer[i], layer.number)) {
            visit(hmi_extents[i]);
        }
    }
}

struct Damage {
    i32 extents = 0;
    bool eachCoversLayer = true;
};

Damage damageOf(const tEglLayer& layer) {
    const gfxRect whole = wholeOf(layer);
    Damage damage;
    forEachExtentOf(layer, [&](const gfxRect& extent) {
        ++damage.extents;
        damage.eachCoversLayer = damage.eachCoversLayer && extent.x0 <= 0 && extent.y0 <= 0 &&
                                 extent.x1 >= whole.x1 && extent.y1 >= whole.y1;
    });
    return damage;
}

void copyPreviousUpdate(const tEglLayer& layer) {
    const u32 from = dl::addr26(layer.buffers[1 - layer.back].physicalAddress);
    const u32 to = dl::addr26(layer.backBuffer().physicalAddress);
    const u32 stride = layer.stride / gfx::kPixelBytes;
    for (const gfxRect& rect : layer.rects) {
        if (rect.x1 < rect.x0 || rect.y1 < rect.y0) {
            continue;
        }
        const u32 corner = dl::xy12(rect.x0, rect.y0);
        if (egl_Emit({dl::kCopy, from, stride, corner, to, stride, corner,
                      dl::wh12(rect.x1 - rect.x0 + 1, rect.y1 - rect.y0 + 1)}) != 0) {
            return;
        }
    }
}

void egl_BuildUpdateRects(tEglLayer& layer) {
    const gfxRect whole = wholeOf(layer);
    const i32 bottom = egl_GetDisplayInfo().height - 1;
    const auto column = [&](i32 x) { return static_cast<i16>(std::clamp<i32>(x, 0, whole.x1)); };
    const auto row = [&](i32 y) {
        return static_cast<i16>(std::clamp<i32>(bottom - y, 0, whole.y1));
    };
    layer.rects.clear();
    forEachExtentOf(layer, [&](const gfxRect& extent) {
        layer.rects.push_back(
            {column(extent.x0), row(extent.y1), column(extent.x1), row(extent.y0)});
    });
}

} // namespace

int egl_BeginUpdate() {
    egl_FlushImageDeletes();
    eglUpdateActive = true;
    return 0;
}

int egl_EndUpdate() {
    gfx::handOverList();
    eglUpdateActive = false;
    return 0;
}

int egl_SelectLayer(i16 layer) {
    const bool exists =
        layer >= 0 && std::cmp_less(layer, eglLayer.size()) && eglLayer[layer].enabled;
    egl_GetGC().target = exists ? &eglLayer[layer] : nullptr;
    return 0;
}

int egl_BeginFrame(tEglGC& gc) {
    if (gc.target == nullptr) {
        return 0;
    }
    tEglLayer& layer = *gc.target;

    // The controller draws the previous layer while this one is built.
    gfx::handOverList();

    if (hmi_extents_count <= 0) {
        hmi_extents[0] = wholeOf(layer);
        hmi_extentLayer[0] = static_cast<i16>(layer.number);
        hmi_extents_count = 1;
    }
    extentsAtFrameStart = hmi_extents_count;

    layer.back = 1 - layer.back;
    gc.list = &gfx::claimList(layer);

    const bool firstList = std::exchange(eglInit, false);
    if (firstList) {
        egl_Emit({dl::kInitialise});
    }
    egl_ResetListState(*gc.list, firstList);

    const Damage damage = damageOf(layer);
    if (damage.extents != 1 || !damage.eachCoversLayer) {
        copyPreviousUpdate(layer);
    }
    return 0;
}

int egl_EndFrame(tEglGC& gc) {
    if (gc.target == nullptr) {
        return -1;
    }
    if (gc.list == nullptr) {
        return 0;
    }
    tEglLayer& layer = *gc.list->target;
    const Damage damage = damageOf(layer);
    if (damage.extents >= hmi_extents_max || damage.eachCoversLayer) {
        layer.rects.assign(1, wholeOf(layer));
    } else {
        egl_BuildUpdateRects(layer);
    }

    if (egl_Emit({dl::kEndOfList, dl::kInterrupt}) != 0) {
        // The list will not run, and it may have held the fill of the text colour.
        eglColorBmpColor = kNoColour;
    }
    gc.list = nullptr;
    return 0;
}
