// The render target's single graphics context. Graphics thread only.
#pragma once

#include "display/target/damage_list.h"
#include "display/target/display_driver.h"

#include <algorithm>
#include <span>

struct tEglBitmap;
struct tEglLayer;
struct tEglRenderList;
struct tFontHeader;

// A pen or fill of this colour is not drawn.
inline constexpr u32 kNoColour = 0x80010101;

// The only raster mode in which bitmaps are drawn.
inline constexpr u32 kRasterModeCopy = 0x02020101;

// One pixel in the units of transforms and of bitmap positions.
inline constexpr i32 kEglOne = 16384;

// x' = a x + c y + tx, y' = b x + d y + ty, in design coordinates (y pointing up).
struct tEglTransform {
    i32 a = kEglOne;
    i32 b = 0;
    i32 c = 0;
    i32 d = kEglOne;
    i32 tx = 0;
    i32 ty = 0;
};

struct tEglGC {
    u32 penColour = 0;  // lines, outlines and alpha maps
    u32 fillColour = 0; // filled shapes
    u8 alpha = 255;
    tEglTransform transform{};
    u16 lineWidthMinusOne = 0;
    u32 dashPattern = 0;
    const tEglBitmap* fillPattern = nullptr;
    u32 rasterMode = 0;
    const tFontHeader* font = nullptr;
    gfxRect clip{};                 // device pixels of the target
    tEglLayer* target = nullptr;    // null while no layer is selected
    tEglRenderList* list = nullptr; // null outside a frame
    const tDisplayConfig* display = nullptr;
};

// Resets the context, all but its target and list.
tEglGC& egl_CreateGC();
tEglGC& egl_GetGC();
inline void egl_DestroyGC() {}

inline void egl_SetForeground(tEglGC& gc, u32 colour) { gc.fillColour = colour; }
inline void egl_SetBackground(tEglGC& gc, u32 colour) { gc.penColour = colour; }
inline void egl_SetPattern(tEglGC& gc, const tEglBitmap* pattern) { gc.fillPattern = pattern; }
inline void egl_SetDashPattern(tEglGC& gc, u32 pattern) { gc.dashPattern = pattern; }
inline void egl_SetRasterMode(tEglGC& gc, u32 mode) { gc.rasterMode = mode; }

inline void egl_SetLineWidth(tEglGC& gc, i32 width) {
    gc.lineWidthMinusOne = static_cast<u16>(std::max(width, 1) - 1);
}

inline void egl_SetTransform(tEglGC& gc, const tEglTransform& matrix) { gc.transform = matrix; }
inline void egl_ResetTransform(tEglGC& gc) { gc.transform = {}; }

// Clamps to the target; an axis that is left empty becomes 0..0. Returns -1 without a target.
int egl_SetClipRect(tEglGC& gc, i32 x0, i32 y0, i32 x1, i32 y1);

const tDisplayConfig& egl_GetDisplayInfo();
inline u32 egl_GetDepth() { return egl_GetDisplayInfo().bitsPerPixel; }

// From 0x00RRGGBB to device pixels, as many as both spans hold.
void egl_ConvertColors(std::span<const u32> colours, std::span<u32> pixels);
