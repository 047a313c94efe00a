// Counts every heap allocation of the process, those of C libraries included. Include it in one
// file of the executable.
#pragma once

#include <atomic>
#include <cstddef>

// Constant initialisation makes the counter ready before a dynamic initialiser anywhere allocates,
// and being atomic it can be raised from several threads at once.
inline constinit std::atomic<std::size_t> gAllocationCount = 0;

// The count is process-wide, so what other threads allocate while the action runs is included.
template <typename Action>
std::size_t allocationsDuring(Action action) {
    const std::size_t before = gAllocationCount;
    action();
    return gAllocationCount - before;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HMI_SANITIZER_OWNS_HEAP
#endif
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HMI_SANITIZER_OWNS_HEAP
#endif

// NOLINTBEGIN
extern "C" {
#ifdef HMI_SANITIZER_OWNS_HEAP

// The sanitizer runtime owns malloc here and calls this hook for its allocations, so the count
// works without replacing its functions.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++gAllocationCount; }

#else

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++gAllocationCount;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++gAllocationCount;
    return __libc_calloc(count, size);
}

// A call counts as one allocation even if the block is resized in place.
void* realloc(void* block, std::size_t size) noexcept {
    ++gAllocationCount;
    return __libc_realloc(block, size);
}

#endif
}
// NOLINTEND
