// The apps mutex, which serialises every use of the message manager and of the frame buffers. For
// threads only.
#pragma once

#include "platform/os.h"

// Set by sbus_apps_StartTask before any thread of the link exists.
inline OsId sbus_apps_MutexID = kOsInvalidId;

inline bool sbus_apps_lock() { return os_mutex_lock(sbus_apps_MutexID); }
inline bool sbus_apps_unlock() { return os_mutex_unlock(sbus_apps_MutexID); }

namespace sbus {

class [[nodiscard]] AppsLock {
public:
    AppsLock() { sbus_apps_lock(); }
    ~AppsLock() { sbus_apps_unlock(); }
    AppsLock(const AppsLock&) = delete;
    AppsLock& operator=(const AppsLock&) = delete;
};

} // namespace sbus
