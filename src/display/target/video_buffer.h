// Physically contiguous, uncached memory that the display controller can reach. Any thread may
// call these, but not an interrupt handler.
#pragma once

#include "platform/types.h"

inline constexpr u32 kVideoAlignment = 64;

struct tVideoBuffer {
    u32 physicalAddress = 0;
    u8* virtualAddress = nullptr;
    u32 size = 0; // bytes

    explicit operator bool() const { return virtualAddress != nullptr; }
};

// Rounds buffer.size up to the alignment and fills in both addresses. A size of 0 succeeds without
// memory. New memory is zeroed.
bool DrvVideoAlloc(tVideoBuffer& buffer);
void DrvVideoFree(tVideoBuffer& buffer);

// 0 when the range does not lie in video memory.
u32 DrvVideoPhysAddr(const void* virtualAddress, u32 length);

u32 DrvVideoBytesInUse();

// What a buffer is for. This board has one pool for all kinds.
enum class VideoKind { Colour, Blend, Scratch, ColourTexture, AlphaTexture, FontTexture };

inline bool DrvVideoAllocKind(VideoKind, tVideoBuffer& buffer) { return DrvVideoAlloc(buffer); }
inline void DrvVideoFreeKind(VideoKind, tVideoBuffer& buffer) { DrvVideoFree(buffer); }
