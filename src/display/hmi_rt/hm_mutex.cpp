#include "display/hmi_rt/hm_mutex.h"

#include "display/hmi_rt/hm_trace_logger.h"

#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

constexpr std::size_t MAX_MUTEX_NAME_LENGTH = ObjectName::kCapacity;

// Long enough for somebody to attach a debugger.
constexpr auto kPauseAfterFailedLock = 100s;

// The view player's mutexes are made while other threads already run.
constinit platform::Mutex chainMutex;

} // namespace

cHM_Mutex* cHM_Mutex::mHead = nullptr;

cHM_Mutex::cHM_Mutex(const char* inName, bool recursive) : mMutex(recursive), mName(inName) {
    HM_ASSERT(strlen(inName) < MAX_MUTEX_NAME_LENGTH);
    const std::lock_guard chainLock(chainMutex);
    mNext = mHead;
    mHead = this;
}

cHM_Mutex::~cHM_Mutex() {
    const int ret = mMutex.destroy();
    HM_ASSERT(ret == 0);
    const std::lock_guard chainLock(chainMutex);
    if (!unlinkFromChain(mHead, this, &cHM_Mutex::mNext)) {
        HM_TRACE_ERROR(TraceModule::Mutex, "%s: can 't unlink mutex", "~cHM_Mutex");
    }
}

void cHM_Mutex::lock() {
    mState = State::Locking;
    const int ret = mMutex.lock();
    if (ret != 0) {
        HM_TRACE_ERROR(TraceModule::Mutex, "cHM_Mutex::%s (%zx) - error locking mutex %d", "lock",
                       reinterpret_cast<std::size_t>(this), ret);
        dumpAll();
        platform::sleepFor(kPauseAfterFailedLock);
        HM_ASSERT(ret == 0);
    }
    mState = State::Locked;
}

void cHM_Mutex::unlock() {
    // Set first: a waiting thread may hold the mutex by the time the call returns.
    mState = State::Unlocked;
    const int ret = mMutex.unlock();
    HM_ASSERT(ret == 0);
}

bool cHM_Mutex::tryLock() {
    mState = State::Trying;
    const int ret = mMutex.tryLock();
    HM_ASSERT(ret == 0 || ret == EBUSY);
    if (ret == 0) {
        mState = State::Locked;
    }
    return ret == 0;
}

void cHM_Mutex::dump() const {
    HM_TRACE_INFO(TraceModule::Mutex, "%p(%-32s): state:%d, owner:0x%08x, count:%d",
                  static_cast<const void*>(this), mName.c_str(), static_cast<int>(mState.load()),
                  mMutex.owner(), mMutex.lockCount());
}

void cHM_Mutex::dumpAll() {
    HM_TRACE_INFO(TraceModule::Mutex, "RT Mutex dump");
    const std::lock_guard chainLock(chainMutex);
    for (const cHM_Mutex* mutex = mHead; mutex != nullptr; mutex = mutex->mNext) {
        mutex->dump();
    }
}

cHM_MutexGuard::cHM_MutexGuard(cHM_Mutex* inMutex) : mMutex(inMutex) {
    HM_ASSERT(inMutex);
    if (mMutex != nullptr) {
        mMutex->lock();
    }
}

cHM_MutexGuard::~cHM_MutexGuard() {
    HM_ASSERT(mMutex);
    if (mMutex != nullptr) {
        mMutex->unlock();
    }
}

void cHM_Condition::signal(bool broadcast) {
    if (broadcast) {
        mCondition.broadcast();
    } else {
        mCondition.signal();
    }
}

void cHM_Condition::wait(cHM_Mutex& mutex) { mCondition.wait(mutex.mMutex); }

bool cHM_Condition::timedWait(cHM_Mutex& mutex, platform::Duration deadline) {
    return mCondition.waitUntil(mutex.mMutex, deadline) == ETIMEDOUT;
}
