/*
 * Shows the simulated panel in an SDL window and passes key events on. run repeats one round per
 * frame period: take in the events, ask whether to stay open, and draw if the display controller's
 * change count moved or a window event set mStale. Setup failures from SDL become a
 * std::runtime_error through fail.
 */
#include "sim/panel/panel_window.h"

#include "sim/board/display/display_controller.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace sim {

namespace {

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("cannot open a window: " + why);
}

// Returns the object unchanged, so that a creation call can be wrapped right in the constructor's
// initializers.
template <typename Object>
Object* created(Object* object) {
    if (object == nullptr) {
        fail(SDL_GetError());
    }
    return object;
}

} // namespace

PanelWindow::Video::Video() {
    // The hints come first because SDL looks at them while it starts video and creates the window
    // and texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail(SDL_GetError());
    }
    // Without a display SDL falls back on a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for and is accepted, even an invisible one.
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        fail("there is no display");
    }
}

PanelWindow::Video::~Video() { SDL_Quit(); }

// Video is the first member: SDL is up before the handles are made and quits after they are gone,
// also when one of the creations throws.
PanelWindow::PanelWindow()
    : mWindow(created(SDL_CreateWindow("Instrument cluster", SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, kPanelWidth, kPanelHeight,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
              SDL_DestroyWindow),
      mRenderer(created(SDL_CreateRenderer(mWindow.get(), -1, 0)), SDL_DestroyRenderer),
      mTexture(created(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_XRGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, kPanelWidth, kPanelHeight)),
               SDL_DestroyTexture),
      mPicture(kPanelWidth, kPanelHeight) {
    // At any size the picture keeps its proportions, between black bars.
    SDL_RenderSetLogicalSize(mRenderer.get(), kPanelWidth, kPanelHeight);
}

void PanelWindow::run(const KeyHandler& onKey, const std::function<bool()>& keepOpen) {
    followWallClock();
    u64 shownChanges = 0;
    while (handleEvents(onKey) && keepOpen()) {
        const u64 changes = displayController().changeCount();
        // The exchange stands first so that the count is stored even when mStale alone would cause
        // the drawing. With 7 shown and 9 now, it yields 7, stores 9 and draws once for both
        // changes.
        if (std::exchange(shownChanges, changes) != changes || mStale) {
            present();
        }
        // Blocks this simulated thread, which gives the process and the drive their turn.
        platform::sleepFor(kFramePeriod);
    }
}

bool PanelWindow::handleEvents(const KeyHandler& onKey) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: mStale = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events with a nonzero repeat, which are dropped.
            if (event.key.repeat == 0 && onKey) {
                onKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            }
            break;
        default: break;
        }
    }
    return true;
}

void PanelWindow::present() {
    displayController().scanOut(mPicture);
    // The pitch is the bytes in one row, four per pixel without padding.
    SDL_UpdateTexture(mTexture.get(), nullptr, mPicture.pixels.data(), kPanelWidth * sizeof(u32));
    SDL_RenderClear(mRenderer.get());
    SDL_RenderCopy(mRenderer.get(), mTexture.get(), nullptr, nullptr);
    SDL_RenderPresent(mRenderer.get());
    mStale = false;
}

} // namespace sim
