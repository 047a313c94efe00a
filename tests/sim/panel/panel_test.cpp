/*
 * Covers the way pictures and keys pass through the panel: PNG files written and read back, the
 * picture comparison that tests use, and the window's event loop. The window test queues SDL
 * events before the loop starts and reads the result from its callback.
 */
#include "sim/board/display/display_controller.h"
#include "sim/panel/panel_window.h"
#include "sim/panel/png_file.h"
#include "tests/support/pictures.h"
#include "tests/support/temporary_folder.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

TEST(PngFile, KeepsEveryPixelAndNamesTheFileThatFails) {
    const TemporaryFolder folder;
    sim::Picture picture(3, 2);
    picture.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0x808080, 0};
    sim::writePng(folder.path() + "/new/folder/a.png", picture);
    EXPECT_EQ(sim::readPng(folder.path() + "/new/folder/a.png"), picture);

    const std::string plainFile = folder.write("plain", "not a picture");
    const auto namesIt = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(plainFile));
    EXPECT_THAT([&] { sim::readPng(plainFile); }, namesIt);
    // A plain file cannot serve as a folder, so the capture has to fail and name it.
    EXPECT_THAT([&] { sim::capturePanel(plainFile + "/a.png"); }, namesIt);
}

TEST(PictureComparison, FailsBeyondItsToleranceAndWithoutAReference) {
    const sim::Picture black(4, 4);
    sim::Picture speckled = black;
    // One pixel is off by 9 in green alone, so either a channel tolerance of 9 or one permitted
    // pixel accepts it.
    speckled.at(2, 1) = 0x000900;
    EXPECT_TRUE(samePicture(speckled, black, {.channel = 9}));
    EXPECT_TRUE(samePicture(speckled, black, {.pixels = 1}));
    EXPECT_FALSE(samePicture(speckled, black, {.channel = 8}));
    // Both hold 16 pixels; the shape must match, not just the count.
    EXPECT_FALSE(samePicture(sim::Picture(2, 8), black));
    EXPECT_FALSE(matchesReference(black, "never_accepted"));
    // Asked again because a first failure must not leave a reference that lets the second pass.
    EXPECT_FALSE(matchesReference(black, "never_accepted"));
}

TEST(PanelWindow, PassesKeysOnWithoutRepeatsAndEndsWhenClosed) {
    // Has to precede the window, so that SDL needs no real display.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    sim::PanelWindow window;
    const auto push = [](u32 type, u8 repeat) {
        SDL_Event event{.key = {.type = type, .repeat = repeat, .keysym = {.sym = SDLK_UP}}};
        SDL_PushEvent(&event);
    };
    push(SDL_KEYDOWN, 0);
    push(SDL_KEYDOWN, 1);
    push(SDL_KEYUP, 0);

    std::string keys;
    window.run([&](std::string_view key, bool pressed) { keys.append(key) += pressed ? "+" : "-"; },
               [&] {
                   if (platform::now() == sim::kFramePeriod) {
                       push(SDL_QUIT, 0);
                   }
                   return true;
               });
    EXPECT_EQ(keys, "Up+Up-");
    EXPECT_EQ(platform::now(), 2 * sim::kFramePeriod);
}

} // namespace
