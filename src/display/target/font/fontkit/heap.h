// The rasterizer kit's heap: it takes memory from the process as needed, up to a fixed limit, so
// that no font file can make the rasterizer grow without bound. Each rasterizer state has one, and
// like the state it is for one thread at a time.
#pragma once

#include <cstddef>
#include <memory_resource>

struct FontKitHeap final : std::pmr::memory_resource {
    std::size_t limit = 0;
    std::size_t used = 0;

private:
    void* do_allocate(std::size_t size, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t size, std::size_t alignment) override;
    [[nodiscard]] bool do_is_equal(const memory_resource& other) const noexcept override;
};

// Both give null when the heap has no room; a block that cannot grow stays as it is.
void* fontkit_heap_alloc(FontKitHeap& heap, std::size_t size);
void* fontkit_heap_realloc(FontKitHeap& heap, void* block, std::size_t size);
void fontkit_heap_free(FontKitHeap& heap, void* block);
