// Writing into a render list. The emitters write into the list of the graphics context and
// remember the last value of each register, so a run of like drawing calls adds only its geometry.
// Graphics thread only. Functions that return int give 0, or -1 when the list is full.
#pragma once

#include "display/target/packets.h"
#include "display/target/video_buffer.h"

#include <initializer_list>
#include <vector>

struct tEglGC;
struct tEglLayer;
struct tFontChar;

struct tEglRenderList {
    static constexpr i32 kCapacity = 10000; // words
    static constexpr i32 kOverflowed = -1;

    tEglLayer* target = nullptr;
    u32 buffer = 0; // which of the target's two
    i32 free = 0;   // words, or kOverflowed
    u32* write = nullptr;
    tVideoBuffer memory{};
    std::vector<tFontChar*> glyphs; // held in the font texture until the list has run

    u32* words() const { return reinterpret_cast<u32*>(memory.virtualAddress); }
};

// Null when there is no room. That is reported, and spoils the list: it will be run as empty.
u32* egl_ListReserve(tEglRenderList* list, u32 words);

// Reserves and writes in one go.
int egl_Emit(std::initializer_list<u32> words);

int egl_EmitFgColor(u32 colour);
int egl_EmitLineMode(u32 value);
int egl_EmitBlendMode(u32 value);
int egl_EmitReg10B(u32 textureMode);
int egl_EmitReg10C(u32 copyMode);
int egl_EmitPixelMode(u32 bits);
int egl_EmitClipOff();
int egl_EmitClipRect(i32 y0, i32 x0, i32 x1, i32 y1);

// `halve` is set for a 16-bit surface, whose stride the controller counts in pixels.
int egl_EmitSurface(u32 physicalAddress, bool halve, u32 strideBytes);

// The two above for the context's clip rectangle and for its target's back buffer.
int egl_EmitClipRect(const tEglGC& gc);
int egl_EmitSurface(const tEglGC& gc);

// Any value outside 0-255 counts as 255.
int egl_SetAlpha(tEglGC& gc, i32 alpha);

// Writes the head of the context's freshly claimed list, which puts the controller in a known
// state.
int egl_ResetListState(tEglRenderList& list, bool withSetUpBlock);
