// The single simulated processor. Internal to the kernel.
//
// Every thread is a host thread that runs only while it holds the baton, a semaphore of its own.
// There is no scheduler thread: whoever blocks fires timers and delivers interrupts until some
// thread is ready, and hands the baton on, or keeps it when that thread is itself.
#pragma once

#include "sim/kernel/kernel.h"

#include <memory>
#include <semaphore.h>
#include <vector>

namespace sim {

struct Thread {
    enum class State { Ready, Running, Blocked, Finished };

    Thread(platform::ThreadId threadId, std::string threadName, int threadPriority);

    platform::ThreadId id;
    std::string name;
    int priority;
    State state = State::Ready;
    bool detached = false;
    std::function<void()> body;
    sem_t baton{};

    // While blocked: on what, and since which block of the run.
    const void* awaited = nullptr;
    const char* awaitedName = "";
    u64 blockNumber = 0;
    Timer timeout;
    bool timedOut = false;

    int interruptMaskDepth = 0;
    int interruptEvents = 0;
};

class Scheduler {
public:
    static Scheduler& instance();

    Thread& current() { return *mCurrent; }
    Thread* find(platform::ThreadId id);
    bool halted() const { return mHalted; }

    // The new thread is ready; it runs from the next checkpoint or block.
    Thread& create(std::string name, int priority, std::function<void()> body);

    // Blocks the current thread on an object; false when the deadline came before a wake-up.
    bool block(const void* object, const char* what, Duration deadline = kForever);

    // Readies the most urgent thread that is blocked on the object, if any, and returns it.
    Thread* wakeOne(const void* object);
    void wakeAll(const void* object);
    void wake(Thread& thread);

    // Where the real board could have preempted: delivers pending interrupts, then yields to a more
    // urgent thread. Does nothing in a timer callback, in a handler or with interrupts masked.
    void checkpoint();

    // Lets time pass with the current thread keeping the processor.
    void spin(Duration duration);

    void halt() { mHalted = true; }

    // While it lives, code runs between threads: it cannot block and is not preempted.
    class BetweenThreads {
    public:
        BetweenThreads() { ++instance().mBetweenThreads; }
        ~BetweenThreads() { --instance().mBetweenThreads; }
    };

private:
    Scheduler();

    void runHostThread(Thread& thread);
    void fireNextInstant(bool deliverInterrupts);
    Thread& takeNextReady();
    void switchTo(Thread& next);
    [[noreturn]] void reportDeadlock() const;

    std::vector<std::unique_ptr<Thread>> mThreads;
    std::vector<Thread*> mReady; // the next to run is first
    Thread* mCurrent = nullptr;
    u64 mBlockCount = 0;
    int mBetweenThreads = 0;
    bool mHalted = false;
};

// Ends the run because the process did what would crash or hang the real board.
[[noreturn, gnu::format(printf, 1, 2)]] void panic(const char* format, ...);

} // namespace sim
