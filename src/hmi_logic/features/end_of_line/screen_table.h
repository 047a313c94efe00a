// The pictures of the end-of-line test, for the chart that shows them and the tool that draws them.
#pragma once

#include <array>

#include "platform/types.h"

// Names the pictures of the end-of-line test and ties them to their files. An id is not an index
// into stHmiEolScreenTbl: ids run from 0 to 11 and then jump to 128, so RingAlignment sits in the
// thirteenth row, at index 12. A row has to be searched for by its id. The ids are given
// explicitly, so that moving or adding a row changes no existing number.
enum class EolScreen : u8 {
    Red = 0,
    Green = 1,
    Blue = 2,
    Black = 3,
    White = 4,
    ColourBands = 5,
    GreyBands = 6,
    GreyShades = 7,
    ColourShades = 8,
    AspectRatio = 9,
    VideoTest = 10,
    WhiteOutline = 11,
    RingAlignment = 128,
    TachometerCalibration = 129,
    SpeedometerCalibration = 130,
};

// A row can be present and yet not offered: GreyShades has a path, but its enabled flag is false.
// Being in the table and being enabled are therefore two separate questions.
struct EolScreenRow {
    EolScreen id;
    bool enabled;
    const char* path;
};

// clang-format off
inline constexpr auto stHmiEolScreenTbl = std::to_array<EolScreenRow>({
    {EolScreen::Red,                    true,  "/eol_graphics/red.png"},
    {EolScreen::Green,                  true,  "/eol_graphics/green.png"},
    {EolScreen::Blue,                   true,  "/eol_graphics/blue.png"},
    {EolScreen::Black,                  true,  "/eol_graphics/black.png"},
    {EolScreen::White,                  true,  "/eol_graphics/white.png"},
    {EolScreen::ColourBands,            true,  "/eol_graphics/color_bands.png"},
    {EolScreen::GreyBands,              true,  "/eol_graphics/grey_bands.png"},
    {EolScreen::GreyShades,             false, "/eol_graphics/grey_shades.png"},
    {EolScreen::ColourShades,           true,  "/eol_graphics/color_shades.png"},
    {EolScreen::AspectRatio,            true,  "/eol_graphics/aspect_ratio.png"},
    {EolScreen::VideoTest,              true,  "/eol_graphics/video_test.png"},
    {EolScreen::WhiteOutline,           true,  "/eol_graphics/white_outline.png"},
    {EolScreen::RingAlignment,          true,  "/eol_graphics/ring_align.png"},
    {EolScreen::TachometerCalibration,  true,  "/eol_graphics/cal_tacho.png"},
    {EolScreen::SpeedometerCalibration, true,  "/eol_graphics/cal_speedo.png"},
});
// clang-format on
