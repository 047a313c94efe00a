/*
 * Allocates and frees the planes of the shared work bitmaps. The colour bitmap is sized from the
 * largest font cell, so the font engine must know that before egl_CreateWorkBitmaps runs; the
 * other planes have fixed sizes. Creation stops at the first failure and keeps the planes made so
 * far, which egl_FreeWorkBitmaps releases, since it also accepts planes without memory.
 */
#include "display/target/work_bitmaps.h"

#include "display/hmi_rt/gfx_error.h"
#include "display/target/font/font_engine.h"

namespace {

constexpr u32 kColourWidthStep = 32;
constexpr u32 kBlendBytes = 220'608;
constexpr u32 kScratchBytes = 440'256;
constexpr u32 kAlphaTextureBytes = 1'001'536;
constexpr u32 kColourTextureBytes = 2'002'048;

bool create(tVideoBuffer& plane, VideoKind kind, u32 bytes, const wchar_t* failure) {
    // This overwrites the plane's addresses, so it must not hold memory at this point.
    plane = {.size = bytes};
    if (!DrvVideoAllocKind(kind, plane)) {
        HmiGfxReportError(failure);
        return false;
    }
    return true;
}

} // namespace

int egl_CreateWorkBitmaps() {
    const tFontCellSize cell = FontMaxCellSize();
    // A cell 50 wide gives a bitmap 64 wide.
    eglColorBmp.width = gfx::roundUp(cell.width, kColourWidthStep);
    eglColorBmp.height = cell.height;
    // The new plane holds no pen colour yet, so no colour may be taken as already present.
    eglColorBmpColor = kNoColour;

    const bool created = create(eglColorBmp.colour, VideoKind::Colour,
                                eglColorBmp.colourStride() * eglColorBmp.height,
                                L"ERROR - Unabled to create color bitmap!") &&
                         create(eglBlendBmp.alpha, VideoKind::Blend, kBlendBytes,
                                L"ERROR - Unabled to create blend bitmap!") &&
                         create(eglScratchBmp.colour, VideoKind::Scratch, kScratchBytes,
                                L"ERROR - Unabled to create scratch bitmap!") &&
                         create(eglTextureBmp.alpha, VideoKind::AlphaTexture, kAlphaTextureBytes,
                                L"ERROR - Unabled to create alpha texture bitmap!") &&
                         create(eglTextureBmp.colour, VideoKind::ColourTexture, kColourTextureBytes,
                                L"ERROR - Unabled to create color texture bitmap!");
    return created ? 0 : -1;
}

void egl_FreeWorkBitmaps() {
    for (tEglBitmap* bitmap : {&eglColorBmp, &eglBlendBmp, &eglScratchBmp, &eglTextureBmp}) {
        // Both planes go before the bitmap is cleared, which would lose their addresses.
        DrvVideoFree(bitmap->colour);
        DrvVideoFree(bitmap->alpha);
        *bitmap = {};
    }
}
