/*
 * Keeps one mutex for each slot, made when the slot is first locked and then used again.
 */
#include "display/engine/device/locks.h"

#include "display/target/egl_services.h"

#include <array>
#include <atomic>

namespace {

constexpr std::size_t kLockSlots = 3;

// The logic task comes through here too, when it sets the text layout.
std::array<std::atomic<tEglMutex*>, kLockSlots> locks{};

} // namespace

u32 gfxLock(u32 slot) {
    if (slot >= locks.size()) {
        return slot;
    }
    tEglMutex* lock = locks[slot].load();
    if (lock == nullptr) {
        lock = egl_MutexCreate();
        locks[slot] = lock;
    }
    // Without a mutex the call still succeeds, and the next one tries to make it again.
    if (lock != nullptr) {
        egl_MutexLock(lock);
    }
    return 0;
}

u32 gfxUnlock(u32 slot) {
    if (slot >= locks.size()) {
        return slot;
    }
    if (tEglMutex* lock = locks[slot].load()) {
        egl_MutexUnlock(lock);
    }
    return 0;
}
