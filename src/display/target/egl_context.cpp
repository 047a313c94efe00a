/*
 * Keeps the drawing context that the rest of the render target works on, together with the
 * display's fixed description. Callers hold the context by reference, so a setting lasts from one
 * drawing call to the next until something overwrites it. A layer has to be selected as target
 * before a clip rectangle is set, because the layer's size bounds it.
 */
#include "display/target/egl_context.h"

#include "display/target/egl_layer.h"
#include "display/target/pixel.h"

#include <tuple>
#include <utility>

namespace {

constexpr tDisplayConfig kDisplay;

tEglGC context;

std::pair<i16, i16> clampAxis(i32 first, i32 last, u32 size) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<i32>(size) - 1);
    if (first > last) {
        // The result is inclusive, so 0..0 still covers one pixel: 900..950 on a size of 800 is
        // cut to 900..799 and ends here.
        return {};
    }
    return {static_cast<i16>(first), static_cast<i16>(last)};
}

} // namespace

tEglGC& egl_CreateGC() {
    context.alpha = gfx::kFullAlpha;
    context.clip = {0, 0, kDisplay.width - 1, kDisplay.height - 1};
    context.fillPattern = nullptr;
    context.lineWidthMinusOne = 0;
    context.display = &kDisplay;
    egl_ResetTransform(context);
    return context;
}

tEglGC& egl_GetGC() { return context; }

int egl_SetClipRect(tEglGC& gc, i32 x0, i32 y0, i32 x1, i32 y1) {
    if (gc.target == nullptr) {
        return -1;
    }
    std::tie(gc.clip.x0, gc.clip.x1) = clampAxis(x0, x1, gc.target->width);
    std::tie(gc.clip.y0, gc.clip.y1) = clampAxis(y0, y1, gc.target->height);
    return 0;
}

const tDisplayConfig& egl_GetDisplayInfo() { return kDisplay; }

void egl_ConvertColors(std::span<const u32> colours, std::span<u32> pixels) {
    const auto source = colours.first(std::min(colours.size(), pixels.size()));
    std::ranges::transform(source, pixels.begin(), gfx::toPixel);
}
