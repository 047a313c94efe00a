// The panel timings that the display controller knows, and the pixel clock that each needs.
#pragma once

#include "platform/types.h"

#include <array>

struct tDisplayTiming {
    // The two halves of one of the controller's timing words.
    struct Word {
        u16 high;
        u16 low;
    };

    u32 width;
    u32 height;
    Word horizontalA; // start of sync, last clock of the line
    Word horizontalB; // length of sync, last visible column
    Word verticalA;   // likewise in lines
    Word verticalB;
    u32 refreshHz;

    constexpr u8 clockDivider() const {
        constexpr u32 kSourceClockHz = 658'700'000;
        constexpr u32 kDividerMask = 0x3F;
        return static_cast<u8>(kSourceClockHz / (refreshHz * horizontalA.low * verticalA.low) &
                               kDividerMask);
    }
};

// clang-format off
inline constexpr std::array<tDisplayTiming, 14> drv_disp_timings{{
    { 320,  200, { 350,  423}, { 30,  319}, { 224,  262}, {2,  199}, 60},
    { 320,  240, { 350,  423}, { 30,  319}, { 244,  262}, {2,  239}, 60},
    { 360,  200, { 389,  470}, { 34,  359}, { 224,  262}, {2,  199}, 60},
    { 400,  200, { 435,  529}, { 38,  399}, { 224,  262}, {2,  199}, 60},
    { 480,  200, { 520,  635}, { 46,  479}, { 224,  262}, {2,  199}, 60},
    { 640,  400, { 700,  847}, { 62,  639}, { 224,  262}, {2,  199}, 60},
    { 640,  480, { 655,  799}, { 95,  639}, { 489,  524}, {1,  479}, 60},
    { 800,  480, { 839, 1055}, {127,  799}, { 489,  524}, {1,  479}, 60},
    { 800,  600, { 839, 1055}, {127,  799}, { 600,  632}, {3,  599}, 60},
    {1024,  768, {1047, 1388}, {135, 1023}, { 770,  805}, {5,  767}, 60},
    {1280,  422, {1354, 1535}, { 73, 1279}, { 444,  479}, {1,  421}, 60},
    {1280,  480, {1329, 1365}, {  8, 1279}, { 489,  499}, {1,  479}, 60},
    {1280,  800, {1320, 1728}, { 64, 1279}, { 810,  840}, {2,  799}, 60},
    {1280, 1024, {1320, 1728}, {141, 1279}, {1029, 1077}, {8, 1023}, 60},
}};
// clang-format on
