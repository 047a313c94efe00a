/*
 * Allocates display memory in aligned sizes and keeps a total of the bytes in use. The virtual
 * address is filled in last, after the physical address is known, so a buffer whose allocation
 * failed tests false and freeing it merely clears it. Threads share the total, which is read and
 * changed under an interrupt guard.
 */
#include "display/target/video_buffer.h"

#include "display/target/egl_bitmap.h"
#include "display/target/egl_frame.h"
#include "platform/interrupts.h"
#include "platform/video_memory.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

u32 bytesInUse = 0;

void* mapOrReclaim(u32 size) {
    void* const memory = platform::mapVideoMemory(size);
    // During an update, the list being built may still draw the bitmaps that wait for deletion.
    if (memory != nullptr || eglUpdateActive) {
        return memory;
    }
    // Images waiting for deletion still hold memory, so they are flushed before the one retry.
    egl_FlushImageDeletes();
    return platform::mapVideoMemory(size);
}

} // namespace

bool DrvVideoAlloc(tVideoBuffer& buffer) {
    // Rounding up a larger size would wrap round; with an alignment of 64 the limit is 0xFFFFFFC0.
    constexpr u32 kLargestSize = std::numeric_limits<u32>::max() - (kVideoAlignment - 1);
    // A request for 100 bytes becomes 128. The old addresses are overwritten, so a buffer that
    // holds memory must be freed first.
    buffer = {.size = gfx::roundUp(std::min(buffer.size, kLargestSize), kVideoAlignment)};
    if (buffer.size == 0) {
        return true;
    }
    void* const memory = mapOrReclaim(buffer.size);
    if (memory == nullptr) {
        // Saved at once, because the printing may change errno.
        const int error = errno;
        std::printf("MAP_FAILED size 0x%x, errno %d, %s\n", buffer.size, error,
                    std::strerror(error));
        std::fflush(stdout);
        return false;
    }
    buffer.physicalAddress = DrvVideoPhysAddr(memory, buffer.size);
    if (buffer.physicalAddress == 0) {
        platform::unmapVideoMemory(memory, buffer.size);
        return false;
    }
    buffer.virtualAddress = static_cast<u8*>(memory);
    const platform::InterruptGuard guard;
    bytesInUse += buffer.size;
    return true;
}

void DrvVideoFree(tVideoBuffer& buffer) {
    if (buffer) {
        platform::unmapVideoMemory(buffer.virtualAddress, buffer.size);
        const platform::InterruptGuard guard;
        bytesInUse -= std::min(bytesInUse, buffer.size);
    }
    buffer = {};
}

u32 DrvVideoPhysAddr(const void* virtualAddress, u32 length) {
    return platform::physicalAddress(virtualAddress, length).value_or(0);
}

u32 DrvVideoBytesInUse() {
    const platform::InterruptGuard guard;
    return bytesInUse;
}
