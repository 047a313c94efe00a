/*
 * Wraps realloc and free with a count of the bytes in use, and refuses a request that would pass
 * the limit. Each block carries its size in a header in front, from which resizing and freeing
 * correct the count. The memory_resource overrides go through the same functions, so containers
 * and direct callers share one limit.
 */
#include "display/target/font/fontkit/heap.h"

#include <cstdlib>
#include <new>

namespace {

// Stands before each block, since FreeType does not say how large a block that it frees is.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t size;
};

BlockHeader* headerOf(void* block) {
    return block != nullptr ? static_cast<BlockHeader*>(block) - 1 : nullptr;
}

} // namespace

void* fontkit_heap_alloc(FontKitHeap& heap, std::size_t size) {
    return fontkit_heap_realloc(heap, nullptr, size);
}

void* fontkit_heap_realloc(FontKitHeap& heap, void* block, std::size_t size) {
    BlockHeader* header = headerOf(block);
    const std::size_t usedByOthers = heap.used - (header != nullptr ? header->size : 0);
    // A block's old size counts as free: with limit 100, 60 used and a block of 20, it may grow to
    // 60.
    if (size > heap.limit - usedByOthers) {
        return nullptr;
    }
    auto* resized = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + size));
    // The old block and the count are both still valid here.
    if (resized == nullptr) {
        return nullptr;
    }
    resized->size = size;
    heap.used = usedByOthers + size;
    return resized + 1;
}

void fontkit_heap_free(FontKitHeap& heap, void* block) {
    if (BlockHeader* header = headerOf(block)) {
        heap.used -= header->size;
        std::free(header);
    }
}

void* FontKitHeap::do_allocate(std::size_t size, std::size_t /*alignment*/) {
    void* block = fontkit_heap_alloc(*this, size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void FontKitHeap::do_deallocate(void* block, std::size_t /*size*/, std::size_t /*alignment*/) {
    fontkit_heap_free(*this, block);
}

bool FontKitHeap::do_is_equal(const memory_resource& other) const noexcept {
    return this == &other;
}
