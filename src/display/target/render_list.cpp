/*
 * Appends command words to the render list of the graphics context and leaves out register writes
 * that would repeat the value the list already set. Each shadowed write updates its shadow only
 * after its words are in the list, so a failed write leaves the shadow as it was. One set of
 * shadows serves whichever list is being built, so egl_ResetListState has to come first in each
 * list: it empties them and then writes the starting state. After one failed reservation the list
 * stays full, and later reservations fail too.
 */
#include "display/target/render_list.h"

#include "display/hmi_rt/gfx_error.h"
#include "display/target/egl_context.h"
#include "display/target/egl_layer.h"
#include "display/target/pixel.h"

#include <algorithm>
#include <optional>

namespace dl = EglDisplayList;

namespace {

// What the list being built has written to the controller's registers. An empty shadow forces the
// next write.
struct Shadows {
    struct Surface {
        u32 address;
        u32 stride;

        bool operator==(const Surface&) const = default;
    };

    std::optional<u32> mode;
    std::optional<u32> lineMode;
    std::optional<u32> blendMode;
    std::optional<u32> textureMode;
    std::optional<u32> copyMode;
    std::optional<u32> colour;
    std::optional<u32> alpha;
    std::optional<Surface> surface;
};

Shadows shadows;

int emitRegister(u32 number, std::optional<u32>& shadow, u32 value) {
    if (shadow == value) {
        return 0;
    }
    if (egl_Emit({dl::registerWrite(number), value}) != 0) {
        return -1;
    }
    shadow = value;
    return 0;
}

// Several settings share the mode register, so the bits outside `mask` are carried over from the
// shadow, or count as 0 while it is empty. `bits` is OR-ed in unmasked and must lie within `mask`.
int emitModeBits(u32 mask, u32 bits) {
    return emitRegister(dl::kRegMode, shadows.mode, (shadows.mode.value_or(0) & ~mask) | bits);
}

// Makes the geometry unit pass device coordinates through unchanged.
int emitSetUpBlock() {
    constexpr u32 kOne = dl::kFxOne;
    constexpr u32 kGeometryFlags = 0x40117005;
    constexpr u32 kFarthest = 0x7FFF0000;
    constexpr u32 kUnitDepth = 0x1000000;
    // The view volume runs from 0 to the last pixel, not to the size: a width of 800 would give
    // 799.
    const tDisplayConfig& display = egl_GetDisplayInfo();
    // clang-format off
    return egl_Emit({
        dl::registerWrite(dl::kRegVertexFormat), dl::kVerticesPlain,
        dl::kGeometryMode, kGeometryFlags,
        dl::kLoadMatrix, kOne, 0, 0, 0,
                         0, kOne, 0, 0,
                         0, 0, kOne, 0,
                         0, 0, 0, kOne,
        dl::kViewVolumeXy, 0, dl::fx(display.width - 1), 0, dl::fx(display.height - 1),
        dl::kViewVolumeZ, 0, kFarthest,
        dl::kViewport, kOne, 0, kOne, 0,
        dl::kDepthRange, kOne, 0,
        dl::registerWrite(dl::kRegTextureOffset), 0,
        dl::registerWrite(dl::kRegPerspective, 3), kUnitDepth, 0, 0,
    });
    // clang-format on
}

} // namespace

u32* egl_ListReserve(tEglRenderList* list, u32 words) {
    if (list == nullptr) {
        return nullptr;
    }
    // The comparison is made in 64 bits so that a huge request cannot turn negative. A spoiled
    // list has -1 free, which is less than even a request for 0 words.
    if (list->free < i64{words}) {
        HmiGfxReportError(L"ERROR - Out of room in render list -- increase render list size!");
        list->free = tEglRenderList::kOverflowed;
        return nullptr;
    }
    u32* const reserved = list->write;
    // The list counts these words as written from here on, so the caller must fill every one of
    // them.
    list->write += words;
    list->free -= static_cast<i32>(words);
    return reserved;
}

int egl_Emit(std::initializer_list<u32> words) {
    u32* const reserved = egl_ListReserve(egl_GetGC().list, static_cast<u32>(words.size()));
    if (reserved == nullptr) {
        return -1;
    }
    std::ranges::copy(words, reserved);
    return 0;
}

int egl_EmitFgColor(u32 colour) {
    // The colour is converted to the pixel type before the comparison, so values that become the
    // same pixel cost one write.
    return emitRegister(dl::kRegColour, shadows.colour, static_cast<gfx::Pixel>(colour));
}

int egl_EmitLineMode(u32 value) { return emitRegister(dl::kRegLineMode, shadows.lineMode, value); }

int egl_EmitBlendMode(u32 value) {
    return emitRegister(dl::kRegBlendMode, shadows.blendMode, value);
}

int egl_EmitReg10B(u32 textureMode) {
    return emitRegister(dl::kRegTextureMode, shadows.textureMode, textureMode);
}

int egl_EmitReg10C(u32 copyMode) {
    return emitRegister(dl::kRegCopyMode, shadows.copyMode, copyMode);
}

int egl_EmitPixelMode(u32 bits) { return emitModeBits(dl::kPixelModeMask, bits); }

int egl_EmitClipOff() { return emitModeBits(dl::kClipOn, 0); }

// The rectangle has no shadow and is written on each call, together with the mode that turns
// clipping on. The parameters come as y0, x0, x1, y1, but the registers take both x values first.
int egl_EmitClipRect(i32 y0, i32 x0, i32 x1, i32 y1) {
    const auto field = [](i32 value) { return static_cast<u32>(value) & dl::kCoordinateMask; };
    const u32 mode = shadows.mode.value_or(0) | dl::kClipOn;
    if (egl_Emit({dl::registerWrite(dl::kRegMode), mode, dl::registerWrite(dl::kRegClip, 4),
                  field(x0), field(x1), field(y0), field(y1)}) != 0) {
        return -1;
    }
    // This write bypassed emitModeBits, so the shadow must be brought up to date here. Otherwise a
    // later egl_EmitClipOff could find the old mode without the clip bit, skip its write and leave
    // clipping on.
    shadows.mode = mode;
    return 0;
}

int egl_EmitClipRect(const tEglGC& gc) {
    return egl_EmitClipRect(gc.clip.y0, gc.clip.x0, gc.clip.x1, gc.clip.y1);
}

int egl_EmitSurface(u32 physicalAddress, bool halve, u32 strideBytes) {
    const Shadows::Surface surface{dl::addr27(physicalAddress),
                                   halve ? strideBytes / gfx::kPixelBytes : strideBytes};
    // Address and stride count as one value: a change in either writes both.
    if (shadows.surface == surface) {
        return 0;
    }
    if (egl_Emit({dl::registerWrite(dl::kRegSurface, 2), surface.address, surface.stride}) != 0) {
        return -1;
    }
    shadows.surface = surface;
    return 0;
}

int egl_EmitSurface(const tEglGC& gc) {
    if (gc.target == nullptr) {
        return -1;
    }
    return egl_EmitSurface(gc.target->backBuffer().physicalAddress, true, gc.target->stride);
}

int egl_SetAlpha(tEglGC& gc, i32 alpha) {
    gc.alpha = alpha >= 0 && alpha <= gfx::kFullAlpha ? static_cast<u8>(alpha) : gfx::kFullAlpha;
    if (gc.target == nullptr || gc.list == nullptr) {
        // Without a list only the context keeps the alpha. The empty shadow makes the next call
        // that has a list write the register, even for the same value.
        shadows.alpha.reset();
        return 0;
    }
    return emitRegister(dl::kRegAlpha, shadows.alpha, gc.alpha);
}

// `list` supplies only the target and the buffer index. The words go into the context's current
// list, so that must already be this one, with a non-null target.
int egl_ResetListState(tEglRenderList& list, bool withSetUpBlock) {
    // This has to precede the emitters: shadows from the previous list could suppress writes that
    // this one needs. Colour and alpha are not set below, so their first use in the list is
    // written.
    shadows = {};
    const tEglLayer& layer = *list.target;
    const bool failed =
        egl_EmitSurface(layer.buffers[list.buffer].physicalAddress, true, layer.stride) != 0 ||
        egl_EmitPixelMode(dl::kPixelMode16) != 0 || egl_EmitClipOff() != 0 ||
        egl_EmitLineMode(0) != 0 || egl_EmitBlendMode(dl::kBlendOpaque) != 0 ||
        egl_EmitReg10B(0) != 0 || egl_EmitReg10C(0) != 0 ||
        egl_Emit({dl::registerWrite(dl::kRegListStatus), 0}) != 0 ||
        (withSetUpBlock && emitSetUpBlock() != 0);
    return failed ? -1 : 0;
}
