// Reads a picture of the end-of-line test. Any thread may call it; the engine's decoder is no help
// here, since it belongs to the view player's.
#pragma once

#include <array>
#include <memory>

#include "display/target/display_driver.h"

inline constexpr std::size_t kTestPicturePixels = std::size_t{kDisplayWidth} * kDisplayHeight;

// 0x00RRGGBB, row after row.
using TestPicture = std::array<u32, kTestPicturePixels>;

// Null unless the file is a whole PNG of the display's size with a bit depth of 8.
std::unique_ptr<TestPicture> readTestPicture(const char* path);
