// Where the sample design puts things.
#pragma once

#include "tools/design_compiler/geometry.h"

namespace sample {

// As the panel shows them.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

constexpr design::Box kTile{460, 20, 30, 20};
constexpr design::Box kWindow{500, 100, 60, 40};
constexpr design::Box kLine{500, 200, 200, 40};
constexpr design::Point kPivot{700, 100};

// One card of "exhibit" each.
enum class Exhibit {
    Rectangle = 1,
    Bitmap,
    Png,
    Pointer,
    Window,
    Bar,
    Colours,
    Text,
    Label,
    Control
};

} // namespace sample
