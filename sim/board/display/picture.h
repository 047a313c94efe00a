// A picture on the host's side of the panel. A plain value, which any thread may hold.
#pragma once

#include "platform/types.h"

#include <vector>

namespace sim {

struct Picture {
    Picture() = default;
    Picture(int pictureWidth, int pictureHeight)
        : width(pictureWidth), height(pictureHeight),
          pixels(static_cast<std::size_t>(width) * height) {}

    u32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    u32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool operator==(const Picture&) const = default;

    int width = 0;
    int height = 0;
    std::vector<u32> pixels; // 0x00RRGGBB, row after row
};

} // namespace sim
