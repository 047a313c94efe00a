// For the fuzzers of picture files: an open render target, and a check that a loaded picture draws
// with a sound render list and gives all its video memory back. Graphics thread only, which in a
// fuzzer is the host's main thread.
#pragma once

#include "display/target/damage_list.h"
#include "display/target/egl.h"
#include "display/target/raster.h"
#include "tests/support/panel.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

class DrawnPicture {
public:
    DrawnPicture() {
        if (!egl_OpenDisplay()) {
            std::fputs("the render target does not open\n", stderr);
            std::abort();
        }
        showAllLayers();
        mVideoBytes = DrvVideoBytesInUse();
    }

    // Draws the raster's picture once on layer 0 and waits for the panel.
    void draw(const gfxRaster& raster) {
        egl_BeginUpdate();
        egl_SelectLayer(0);
        egl_BeginFrame(mGc);
        egl_SetClipRect(mGc, 0, 0, kDisplayWidth - 1, kDisplayHeight - 1);
        egl_SetAlpha(mGc, gfx::kFullAlpha);
        egl_ResetTransform(mGc);
        egl_SetRasterMode(mGc, kRasterModeCopy);
        egl_BitBlt(mGc, raster.colourBitmap, 0, 0);
        egl_EndFrame(mGc);
        egl_EndUpdate();
        waitForPanel();
    }

    // Aborts, for the fuzzer to report, when a list was faulty or memory stays taken.
    void checkAfterDeleting() const {
        egl_FlushImageDeletes();
        if (sim::displayController().faultyLists() != 0 || DrvVideoBytesInUse() != mVideoBytes) {
            std::fprintf(stderr, "faulty lists: %llu, video bytes: %u instead of %u\n",
                         static_cast<unsigned long long>(sim::displayController().faultyLists()),
                         DrvVideoBytesInUse(), mVideoBytes);
            std::abort();
        }
    }

private:
    tEglGC& mGc = egl_CreateGC();
    u32 mVideoBytes = 0;
};

} // namespace fuzzing
