// The board's video memory. A physical address is an offset into it; the first page is left out,
// so that address 0 means none. The platform's video memory calls and the devices use it, one
// thread of the simulated kernel at a time.
#pragma once

#include "platform/types.h"

#include <map>
#include <optional>

namespace sim {

class VideoArena {
public:
    static constexpr u32 kFirstAddress = 0x1000;
    static constexpr u32 kEndAddress = 64U << 20;

    VideoArena();
    ~VideoArena();
    VideoArena(const VideoArena&) = delete;
    VideoArena& operator=(const VideoArena&) = delete;

    // Zeroed and aligned to 64 bytes; null when there is no room.
    u8* allocate(u32 size);
    void free(const void* memory, u32 size);

    // Null unless all the bytes lie in the arena.
    u8* at(u64 address, u64 size) const {
        return address >= kFirstAddress && address + size <= kEndAddress ? mBase + address
                                                                         : nullptr;
    }

    std::optional<u32> addressOf(const void* memory, u32 size) const;

    [[nodiscard]] u64 bytesInUse() const;

private:
    u8* mBase;
    std::map<u32, u32> mBlocks; // address and size of those in use
};

VideoArena& videoArena();

} // namespace sim
