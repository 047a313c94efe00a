// The panel as a window on the host's desktop. For the host's main thread only.
#pragma once

#include "sim/board/display/picture.h"

#include <functional>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace sim {

// Gets each press and release, without repeats, by the key's name: "Up", "Return", "W", "Space".
// It runs in a thread of the simulated kernel and may call the board and the vehicle; the window
// stands still while it blocks.
using KeyHandler = std::function<void(std::string_view key, bool pressed)>;

class PanelWindow {
public:
    // Throws std::runtime_error when there is no display to open it on.
    PanelWindow();

    // Lets simulated time pass at the pace of the wall clock and shows each frame that differs,
    // until the window is closed or `keepOpen` says no.
    void run(const KeyHandler& onKey, const std::function<bool()>& keepOpen);

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    template <typename Object>
    using Handle = std::unique_ptr<Object, void (*)(Object*)>;

    // False when the user closed the window.
    bool handleEvents(const KeyHandler& onKey);
    void present();

    Video mVideo;
    Handle<SDL_Window> mWindow;
    Handle<SDL_Renderer> mRenderer;
    Handle<SDL_Texture> mTexture;
    Picture mPicture;
    bool mStale = true;
};

} // namespace sim
