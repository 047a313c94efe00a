/*
 * Holds the process's one mutex id, which is invalid until the creation and again after a
 * successful delete.
 */
#include "main/os_mutex.h"

OsId HmiOsMutexId = kOsInvalidId;

bool HmiOsMutexCreate() {
    HmiOsMutexId = os_mutex_create();
    return HmiOsMutexId != kOsInvalidId;
}

bool HmiOsMutexLock() { return os_mutex_lock(HmiOsMutexId); }

bool HmiOsMutexUnlock() { return os_mutex_unlock(HmiOsMutexId); }

bool HmiOsMutexDelete() {
    // A failed delete keeps the id, so the mutex stays usable.
    if (!os_mutex_delete(HmiOsMutexId)) {
        return false;
    }
    HmiOsMutexId = kOsInvalidId;
    return true;
}
