#include "display/hmi_rt/hm_thread.h"

#include "display/hmi_rt/hm_trace_logger.h"
#include "display/hmi_rt/static_order.h"

#include <cstring>
#include <exception>

namespace {

constexpr std::size_t MAX_THREAD_NAME_LENGTH = ObjectName::kCapacity;
constexpr auto kStopPollInterval = 100us;

} // namespace

cHM_Thread* cHM_Thread::mHead = nullptr;
[[gnu::init_priority(static_order::kThreadChainMutex)]] cHM_Mutex
    cHM_Thread::mMutex("HmThreadChain");

cHM_Thread::cHM_Thread(const char* inName, bool detached) : mDetached(detached), mName(inName) {
    HM_ASSERT(strlen(inName) < MAX_THREAD_NAME_LENGTH);
    const cHM_MutexGuard guard(&mMutex);
    mNext = mHead;
    mHead = this;
}

cHM_Thread::~cHM_Thread() {
    const cHM_MutexGuard guard(&mMutex);
    if (!unlinkFromChain(mHead, this, &cHM_Thread::mNext)) {
        HM_TRACE_ERROR(TraceModule::Thread, "%s: can 't unlink thread %p", "unlink",
                       static_cast<void*>(this));
    }
}

void cHM_Thread::setPriority(int priority, platform::SchedulingPolicy policy) {
    mPriority = priority;
    mPolicy = policy;
}

void cHM_Thread::start() {
    mStopRequest = false;
    if (mStarted.exchange(true)) {
        return;
    }
    const platform::ThreadAttributes attributes{
        .name = getName(), .priority = mPriority, .policy = mPolicy, .detached = mDetached};
    platform::ThreadId id = platform::kNoThread;
    const int ret = platform::createThread(id, attributes, entryPoint, this);
    mThreadId = id;
    if (ret != 0) {
        HM_TRACE_ERROR(TraceModule::Thread, "pthread_create failed: %d (%s)", ret, getName());
        HM_ASSERT(ret == 0);
    }
}

// A thread that was started but has not had the processor yet is stopped too; otherwise it would
// run on an object that the caller is about to destroy.
void cHM_Thread::stop(bool wait) {
    if (!mStarted || mThreadId == platform::kNoThread) {
        return;
    }
    mStopRequest = true;
    if (!wait) {
        return;
    }
    if (!mDetached) {
        platform::joinThread(mThreadId);
        return;
    }
    while (mStarted || mRunning) {
        platform::sleepFor(kStopPollInterval);
    }
}

void cHM_Thread::entryPoint(void* inThis) {
    HM_ASSERT(inThis);
    if (inThis != nullptr) {
        static_cast<cHM_Thread*>(inThis)->runSteps();
    }
}

void cHM_Thread::runSteps() {
    mThreadId = platform::currentThread();
    mRunning = true;
    try {
        onStart();
        run();
        onStop();
    } catch (const std::exception& error) {
        HM_TRACE_ERROR(TraceModule::Thread, "Exception catched in thread %s tid=%d <%s>", getName(),
                       mThreadId.load(), error.what());
        throw;
    }
    mStarted = false;
    mRunning = false;
}

void cHM_Thread::dump() const {
    HM_TRACE_INFO(TraceModule::Thread, "%p(%-32s): threadId:%d", static_cast<const void*>(this),
                  getName(), getThreadId());
}

void cHM_Thread::dumpAll() {
    HM_TRACE_INFO(TraceModule::Thread, "RT Tread dump");
    const cHM_MutexGuard guard(&mMutex);
    for (const cHM_Thread* thread = mHead; thread != nullptr; thread = thread->mNext) {
        thread->dump();
    }
}
