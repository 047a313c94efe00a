/*
 * Exercises the thread, mutex and condition classes. Worker notes its start and stop hooks in
 * steps, and TraceEcho catches the log, which take() hands over and empties. The thread tests
 * sleep to let a worker run before they look at it.
 */
#include "display/hmi_rt/hm_thread.h"
#include "tests/display/hmi_rt/trace_echo.h"

#include <optional>

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class Worker : public cHM_Thread {
public:
    using cHM_Thread::cHM_Thread;

    std::string steps;

private:
    void onStart() override { steps += "start,"; }
    void run() override {
        // The sleep lets others run, and a stop request is noticed about a millisecond later.
        while (!stopRequested()) {
            platform::sleepFor(1ms);
        }
    }
    void onStop() override { steps += "stop,"; }
};

TEST(Thread, RunsItsStepsOncePerStartWhetherJoinedOrDetached) {
    for (const bool detached : {false, true}) {
        Worker worker("Worker", detached);
        EXPECT_EQ(worker.getThreadId(), -1);
        worker.start();
        platform::sleepFor(1500us);
        EXPECT_GT(worker.getThreadId(), 0);

        // Only asks for the stop and does not wait, so the start below finds the same thread still
        // running.
        worker.stop(false);
        worker.start();
        platform::sleepFor(5ms);
        EXPECT_EQ(worker.steps, "start,") << "the second start withdraws the stop request";

        // Waits for the thread to end, even a detached one, so its id is gone and steps can be
        // read.
        worker.stop(true);
        EXPECT_EQ(worker.getThreadId(), -1);

        // Stopped before it ever had the processor.
        worker.start();
        // Both hooks have to run even if the stop request is there before the thread is.
        worker.stop(true);
        EXPECT_EQ(worker.steps, "start,stop,start,stop,");
    }
}

TEST(Thread, FailedCreationIsLoggedOnce) {
    TraceEcho echo;
    Worker worker("Worker", true);
    // Round robin does not accept priority 0, so pthread_create returns 22, which is EINVAL.
    worker.setPriority(0, cHM_Thread::schedRoundRobin);
    worker.start();
    EXPECT_THAT(echo.take(), AllOf(HasSubstr("pthread_create failed: 22 (Worker)"),
                                   HasSubstr("ret == 0 assertion failed")));
    worker.start();
    // Has to return although no thread was ever created, and to log nothing more.
    worker.stop(true);
    EXPECT_EQ(echo.take(), "");
}

TEST(Thread, ChainSurvivesDestructionInAnyOrderAndLongNames) {
    TraceEcho echo;
    const Worker first("First", false);
    std::optional<Worker> middle(std::in_place, "Middle", false);
    // Forty characters are too many: the name is reported and cut to 31, but the thread object
    // still joins the chain.
    const Worker last("0123456789012345678901234567890123456789", false);
    EXPECT_THAT(echo.take(), HasSubstr("strlen(inName) < MAX_THREAD_NAME_LENGTH"));

    // Takes out the middle link; the dump must still get from the newest thread to the oldest.
    middle.reset();
    cHM_Thread::dumpAll();
    EXPECT_THAT(echo.take(), AllOf(ContainsRegex("\\(0123456789012345678901234567890 \\).*First"),
                                   Not(HasSubstr("Middle"))));
}

TEST(Mutex, DumpFollowsRecursiveLocking) {
    TraceEcho echo;
    cHM_Mutex mutex("Recursive", true);
    {
        const cHM_MutexGuard once(&mutex);
        const cHM_MutexGuard twice(&mutex);
        mutex.dump();
        EXPECT_THAT(echo.take(), HasSubstr("state:3, owner:0x00000001, count:2"));
        // The deadline has passed, so the wait times out and returns true. Afterwards both levels
        // of the lock must be held again.
        EXPECT_TRUE(cHM_Condition().timedWait(mutex, platform::now() - 1s));
        mutex.dump();
        EXPECT_THAT(echo.take(), HasSubstr("count:2"));
    }
    mutex.dump();
    EXPECT_THAT(echo.take(), HasSubstr("state:0, owner:0x00000000, count:0"));
}

TEST(Mutex, FailedLockDumpsAllMutexesWaitsAndGoesOn) {
    TraceEcho echo;
    cHM_Mutex mutex("Plain");
    mutex.lock();
    EXPECT_FALSE(mutex.tryLock());
    // A plain mutex cannot be locked twice by its owner, so this call fails, logs the dump and
    // still returns. The clock below shows that it waited.
    mutex.lock();
    EXPECT_THAT(echo.take(), ContainsRegex("error locking mutex.*RT Mutex dump.*Plain.*ret == 0"));
    EXPECT_EQ(platform::now(), 100s);
    mutex.unlock();
}

} // namespace
