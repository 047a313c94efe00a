#include "display/engine/device/locks.h"

#include "display/target/egl_services.h"

#include <array>

namespace {

std::array<tEglMutex*, 3> locks{};

} // namespace

u32 gfxLock(u32 slot) {
    if (slot >= locks.size()) {
        return slot;
    }
    if (locks[slot] == nullptr) {
        locks[slot] = egl_MutexCreate();
    }
    if (locks[slot] != nullptr) {
        egl_MutexLock(locks[slot]);
    }
    return 0;
}

u32 gfxUnlock(u32 slot) {
    if (slot >= locks.size()) {
        return slot;
    }
    if (locks[slot] != nullptr) {
        egl_MutexUnlock(locks[slot]);
    }
    return 0;
}
