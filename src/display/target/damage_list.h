// The rectangles that must be redrawn. The engine adds and merges them; the render target reads
// them at both ends of every frame. Graphics thread only.
#pragma once

#include "platform/types.h"

#include <array>

// Corners included.
struct gfxRect {
    i16 x0 = 0;
    i16 y0 = 0;
    i16 x1 = 0;
    i16 y1 = 0;

    bool operator==(const gfxRect&) const = default;
};

inline constexpr i32 hmi_extents_max = 6082;

// In hmi_extentLayer: the rectangle is damaged on all layers.
inline constexpr i16 kEveryLayer = -1;

// In design coordinates, y pointing up.
inline std::array<gfxRect, hmi_extents_max> hmi_extents{};
inline std::array<i16, hmi_extents_max> hmi_extentLayer{};
inline i32 hmi_extents_count = 0;
