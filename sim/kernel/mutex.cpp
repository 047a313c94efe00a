/*
 * Builds mutexes and conditions on the scheduler's block and wake calls, with the object's own
 * address as the key that waiters are found by. Ownership is handed over directly: the next waiter
 * becomes the owner before it runs, so no other thread can take the mutex in between.
 */
#include "platform/mutex.h"

#include "sim/kernel/scheduler.h"

#include <cerrno>

namespace platform {

using sim::Scheduler;

int Mutex::lock() {
    if (tryLock() == 0) {
        return 0;
    }
    // Only a mutex that is not recursive gets here with its own owner, who would wait for itself
    // forever.
    if (mOwner == currentThread()) {
        return EDEADLK;
    }
    Scheduler::instance().block(this, "a mutex"); // release() makes this thread the owner
    return 0;
}

int Mutex::tryLock() {
    const ThreadId self = currentThread();
    if (mOwner != self && Scheduler::instance().halted()) {
        // After a halt the owner is frozen and can never unlock, so its count is dropped and the
        // caller takes over.
        mLockCount = 0;
    }
    if (mLockCount > 0 && !(mRecursive && mOwner == self)) {
        return EBUSY;
    }
    mOwner = self;
    ++mLockCount;
    return 0;
}

int Mutex::unlock() {
    if (mOwner != currentThread()) {
        return EPERM;
    }
    if (--mLockCount == 0) {
        release();
        Scheduler::instance().checkpoint();
    }
    return 0;
}

int Mutex::destroy() const { return mLockCount > 0 && !Scheduler::instance().halted() ? EBUSY : 0; }

void Mutex::release() {
    const sim::Thread* next = Scheduler::instance().wakeOne(this);
    mOwner = next != nullptr ? next->id : kNoThread;
    mLockCount = next != nullptr ? 1 : 0;
}

int Condition::wait(Mutex& mutex) { return waitUntil(mutex, sim::kForever); }

int Condition::waitUntil(Mutex& mutex, Duration deadline) {
    if (mutex.owner() != currentThread()) {
        return EPERM;
    }
    // A recursive owner may hold several levels; the wait gives up all of them and restores the
    // count afterwards.
    const int lockCount = mutex.lockCount();
    // This makes a waiter ready but switches to nobody, so no signal can slip in before the block.
    mutex.release();
    const bool signalled = Scheduler::instance().block(this, "a condition", deadline);
    mutex.lock();
    mutex.mLockCount = lockCount;
    return signalled ? 0 : ETIMEDOUT;
}

void Condition::signal() {
    Scheduler::instance().wakeOne(this);
    Scheduler::instance().checkpoint();
}

void Condition::broadcast() {
    Scheduler::instance().wakeAll(this);
    Scheduler::instance().checkpoint();
}

} // namespace platform
