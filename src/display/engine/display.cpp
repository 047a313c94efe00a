/*
 * Opens, polls and closes the display, and keeps its state, its layer records and its clip and
 * view bounds. Opening sets up the render target and layers first, then measures the display,
 * starts the design and redraws everything. Closing releases the design's resources while the
 * context and display still exist, then takes those down. The design's own start-up logic may
 * close the display again, so the state is checked once more after it has run.
 */
#include "display/engine/display.h"

#include "display/engine/device/event_hooks.h"
#include "display/engine/device/fonts.h"
#include "display/engine/device/layers.h"
#include "display/engine/device/rasters.h"
#include "display/engine/device/resources.h"
#include "display/engine/images/image_objects.h"
#include "display/engine/labels.h"
#include "display/engine/redraw.h"
#include "display/engine/routing.h"
#include "display/engine/text_io/text_io.h"
#include "display/hmi_rt/gfx_error.h"
#include "display/target/egl_frame.h"
#include "display/target/font/font_engine.h"

namespace {

enum class DisplayState : u8 { Closed, Open, Failed };

// A window of this size takes the whole display.
constexpr gfxPoint kFullDisplay{-1, -1};

DisplayState displayState = DisplayState::Closed;
std::array<gfxLayerDevice, kLayersPerUnit> hmi_layerDevInfo;
gfxRect clipBounds;
gfxRect viewBounds;

void openLayers() {
    tEglGC& gc = egl_CreateGC();
    egl_SetRasterMode(gc, kRasterModeCopy);
    // All layer records share the one context.
    hmi_layerDevInfo.fill({.open = true, .gc = &gc, .depth = static_cast<i32>(egl_GetDepth())});
    // Selecting the layer that is current already does not reach the render target.
    egl_SelectLayer(gfxCurrentLayer());
    gfxSelectLayer(0);
}

// Gives the last covered coordinate, not a size. On a display whose last column is 799, a window
// of 320 gives 319 and one of 800 or more gives 799. A size of 0 or less gives 0.
i16 lastCovered(i16 windowSize, i16 lastOfDisplay) {
    return windowSize < lastOfDisplay ? static_cast<i16>(std::max(windowSize - 1, 0))
                                      : lastOfDisplay;
}

void measureDisplay() {
    const tDisplayConfig& display = egl_GetDisplayInfo();
    clipBounds = {0, 0, static_cast<i16>(display.width - 1), static_cast<i16>(display.height - 1)};
    viewBounds = gfxWindowSize() == kFullDisplay
                     ? clipBounds
                     : gfxRect{0, 0, lastCovered(hmi_window_width, clipBounds.x1),
                               lastCovered(hmi_window_height, clipBounds.y1)};
}

} // namespace

bool gfxOpenDisplay() {
    if (displayState != DisplayState::Closed) {
        return gfxDisplayIsOpen();
    }
    if (!egl_OpenDisplay()) {
        HmiGfxReportError(L"GL display device open failed!");
        displayState = DisplayState::Failed;
        return false;
    }
    // This must come before gfxStartDesign, which reports success by whether the state is still
    // Open.
    displayState = DisplayState::Open;
    openLayers();
    measureDisplay();
    if (!gfxStartDesign()) {
        HmiGfxReportError(L"Failed to initialize the design");
        return false;
    }
    egl_DisplayOpenedHook();
    hmi_extents_count = 0;
    gfxRedrawAll(clipBounds);
    return true;
}

void gfxCloseDisplay() {
    const bool wasOpen = gfxDisplayIsOpen();
    // Set before anything is freed, so a nested call returns at once. After a failed open this is
    // the only effect, and it allows a new attempt.
    displayState = DisplayState::Closed;
    if (!wasOpen) {
        return;
    }
    gfxFreeTextIoBuffers();
    gfxFreeAllRasterBitmaps();
    gfxResetImages();
    gfxFreeDeviceResources();
    egl_DestroyGC();
    gfxSelectLayer(0);
    egl_CloseDisplay();
    // The records still point to the destroyed context, and their open flags would let text be
    // measured.
    hmi_layerDevInfo.fill({});
}

bool gfxDisplayIsOpen() { return displayState == DisplayState::Open; }

bool gfxStartDesign() {
    // Fonts come before the text bounds, since text measures as zero while its font has no handle.
    for (tFontEntry& font : hmi_fonts) {
        font.handle = gfxOpenFontByName(font.name);
    }
    for (gfxPattern& pattern : hmi_patterns) {
        gfxCreatePattern(pattern);
    }
    gfxInitTextBounds();

    gfxInitializingDesign = true;
    gfxAnimateName(L"gfxInitDesign", 0);
    gfxInitializingDesign = false;
    // The design's start-up logic may have quit.
    return gfxDisplayIsOpen();
}

int gfxPollEvents() {
    if (!gfxDisplayIsOpen()) {
        return -1;
    }
    const bool input = gfxInputHook(gfxCurrentLayerDevice());
    const bool timer = gfxTimerHook();
    // The idle hook is tested first so that it runs after each handled timer, even when input
    // already calls for a flush. A timer whose idle hook gives false causes no flush by itself,
    // yet the poll still returns 1.
    if ((timer && gfxIdleHook()) || input) {
        gfxFlushOutput();
    }
    return input || timer ? 1 : 0;
}

gfxLayerDevice& gfxCurrentLayerDevice() { return hmi_layerDevInfo[gfxCurrentLayer()]; }

gfxRect gfxGetClipBounds() { return clipBounds; }

void gfxSetClipBounds(const gfxRect& bounds) { clipBounds = bounds; }

gfxRect gfxGetViewBounds() { return viewBounds; }

void gfxSetViewBounds(const gfxRect& bounds) { viewBounds = bounds; }

void gfxSetReadTextLayout(u8 mode) { FontSetReadTextLayout(static_cast<ParagraphDirection>(mode)); }
