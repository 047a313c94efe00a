// Physically contiguous, uncached memory that the display controller can reach. Threads only.
#pragma once

#include "platform/types.h"

#include <optional>

namespace platform {

// Zeroed and aligned to 64 bytes; null, with errno set, when there is no room.
void* mapVideoMemory(u32 size);
void unmapVideoMemory(void* memory, u32 size);

// Where the controller finds these bytes; nothing when they are not all video memory.
std::optional<u32> physicalAddress(const void* memory, u32 size);

} // namespace platform
