/*
 * Hands out blocks from one reserved range of host memory, where the distance from the base is the
 * physical address. `mBlocks` holds each block's address and rounded size; `allocate` searches it
 * for a gap, and `free` needs the block's start and a size that rounds to the same value. The
 * platform functions at the end all use the one shared arena.
 */
#include "sim/board/video_arena.h"

#include "platform/video_memory.h"
#include "sim/kernel/scheduler.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr u64 kAlignment = 64;

// Rounds up to whole units of 64: 1 gives 64, 65 gives 128. In 64 bits, a size near the top of the
// 32-bit range cannot wrap to a small one.
u64 blockSize(u32 size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

// Gives the bytes back as zeros. Whole pages are handed back to the host instead of being written,
// so that a buffer costs host memory only where it is drawn on.
void zero(u8* memory, std::size_t size) {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Bytes up to the next page boundary, 0 if already on one. With 4096-byte pages, 8192 bytes
    // starting 64 into a page split into a head of 4032, one whole page and a tail of 64.
    const std::size_t head = (page - reinterpret_cast<std::uintptr_t>(memory) % page) % page;
    const std::size_t pages = size > head ? (size - head) / page * page : 0;
    // Private anonymous pages read as zeros after this call. If there is no whole page or the host
    // refuses, everything is written instead.
    if (pages == 0 || madvise(memory + head, pages, MADV_DONTNEED) != 0) {
        std::memset(memory, 0, size);
        return;
    }
    std::memset(memory, 0, head);
    std::memset(memory + head + pages, 0, size - head - pages);
}

// The host supplies pages only as they are touched.
u8* reserveHostMemory(std::size_t size) {
    void* const memory =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        panic("no host memory for the video arena: %s", std::strerror(errno));
    }
    return static_cast<u8*>(memory);
}

} // namespace

VideoArena::VideoArena() : mBase(reserveHostMemory(kEndAddress)) {}

VideoArena::~VideoArena() { munmap(mBase, kEndAddress); }

u8* VideoArena::allocate(u32 size) {
    const u64 wanted = blockSize(size);
    // First fit: `gap` is the end of the block before, and the search needs the blocks in address
    // order. If no gap is large enough, it ends up behind the last block.
    u32 gap = kFirstAddress;
    for (const auto& [address, used] : mBlocks) {
        if (address - gap >= wanted) {
            break;
        }
        gap = address + used;
    }
    u8* const memory = size == 0 ? nullptr : at(gap, wanted);
    if (memory != nullptr) {
        mBlocks.emplace(gap, wanted);
        zero(memory, wanted);
    }
    return memory;
}

void VideoArena::free(const void* memory, u32 size) {
    const auto block = mBlocks.find(addressOf(memory, size).value_or(0));
    if (block == mBlocks.end() || block->second != blockSize(size)) {
        panic("freeing %u bytes of video memory that were not allocated as one block", size);
    }
    mBlocks.erase(block);
}

std::optional<u32> VideoArena::addressOf(const void* memory, u32 size) const {
    const auto address =
        reinterpret_cast<std::uintptr_t>(memory) - reinterpret_cast<std::uintptr_t>(mBase);
    // A pointer below the base wraps round to a huge distance, so this comparison also turns it
    // away.
    if (address >= kEndAddress || at(address, size) == nullptr) {
        return std::nullopt;
    }
    return static_cast<u32>(address);
}

u64 VideoArena::bytesInUse() const {
    u64 total = 0;
    for (const auto& [address, size] : mBlocks) {
        total += size;
    }
    return total;
}

VideoArena& videoArena() {
    // Never destroyed: static destructors of the process may still free their buffers.
    static VideoArena& arena = *new VideoArena;
    return arena;
}

} // namespace sim

namespace platform {

void* mapVideoMemory(u32 size) {
    void* const memory = sim::videoArena().allocate(size);
    if (memory == nullptr) {
        errno = ENOMEM;
    }
    return memory;
}

void unmapVideoMemory(void* memory, u32 size) { sim::videoArena().free(memory, size); }

std::optional<u32> physicalAddress(const void* memory, u32 size) {
    return sim::videoArena().addressOf(memory, size);
}

} // namespace platform
