/*
 * Runs the simulated threads one at a time, each on a host thread of its own that sleeps on its
 * baton until it gets the turn. A thread passes the turn on when it blocks, finishes or is
 * preempted at a checkpoint, and the front of mReady, which is sorted by priority, comes next.
 * When no thread is ready, simulated time jumps to the next timer, whose callback or interrupt may
 * wake one. Waiters are found by the address of the object they wait for.
 */
#include "sim/kernel/scheduler.h"

#include "sim/kernel/interrupt_controller.h"
#include "sim/kernel/timeline.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace sim {

namespace {

void waitForBaton(Thread& thread) {
    while (sem_wait(&thread.baton) != 0) {
        // Interrupted by a host signal.
    }
}

// So that a long run can be replayed up to the moment.
void printSimulatedTime() {
    const auto time =
        std::chrono::duration_cast<std::chrono::milliseconds>(Timeline::instance().now());
    std::fprintf(stderr, "hmi: at %lld.%03lld s simulated\n", static_cast<long long>(time / 1s),
                 static_cast<long long>(time % 1s / 1ms));
}

// The other threads are frozen in mid-call, so the static destructors must not run.
[[noreturn]] void exitWithFailure() {
    printSimulatedTime();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Thread::Thread(platform::ThreadId threadId, std::string threadName, int threadPriority)
    : id(threadId), name(std::move(threadName)), priority(threadPriority), timeout([this] {
          // Set before the wake-up, so that block() can tell a timeout from a wake-up by another
          // thread.
          timedOut = true;
          Scheduler::instance().wake(*this);
      }) {
    sem_init(&baton, 0, 0);
}

Scheduler& Scheduler::instance() {
    // Never destroyed: static constructors and destructors of the process take locks.
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

Scheduler::Scheduler() {
    mThreads.push_back(std::make_unique<Thread>(1, "host", platform::kDefaultPriority));
    mCurrent = mThreads.back().get();
    mCurrent->state = Thread::State::Running;
}

Thread* Scheduler::find(platform::ThreadId id) {
    // Ids start at 1, so id 0 wraps to a huge index and fails the range check.
    const auto index = static_cast<std::size_t>(id) - 1;
    return index < mThreads.size() ? mThreads[index].get() : nullptr;
}

Thread& Scheduler::create(std::string name, int priority, std::function<void()> body) {
    const auto id = static_cast<platform::ThreadId>(mThreads.size() + 1);
    Thread& thread =
        *mThreads.emplace_back(std::make_unique<Thread>(id, std::move(name), priority));
    thread.body = std::move(body);
    // A thread is in mReady at most once, so this leaves room for all of them.
    mReady.reserve(mThreads.size());
    std::thread([this, &thread] { runHostThread(thread); }).detach();
    // Only queues the thread; its body starts once a switch hands it the baton.
    wake(thread);
    return thread;
}

void Scheduler::runHostThread(Thread& thread) {
    waitForBaton(thread);
    thread.body();
    // Destroys what the body captured while this thread still has the turn.
    thread.body = nullptr;
    thread.state = Thread::State::Finished;
    wakeAll(&thread);

    // The finished thread is in no list and does not wait for its baton again, so its host thread
    // ends after this handover.
    mCurrent = &takeNextReady();
    mCurrent->state = Thread::State::Running;
    sem_post(&mCurrent->baton);
}

bool Scheduler::block(const void* object, const char* what, Duration deadline) {
    if (mBetweenThreads > 0) {
        panic("an interrupt handler or a device model waits for %s", what);
    }
    // The other threads are frozen and could never wake the caller, so the wait ends as if it had
    // timed out.
    if (mHalted) {
        return false;
    }
    Thread& self = *mCurrent;
    if (self.interruptMaskDepth > 0) {
        panic("thread \"%s\" waits for %s with interrupts masked", self.name.c_str(), what);
    }
    self.state = Thread::State::Blocked;
    self.awaited = object;
    self.awaitedName = what;
    // Grows with every block, which lets wakeOne find the thread that has waited longest.
    self.blockNumber = ++mBlockCount;
    self.timedOut = false;
    if (deadline != kForever) {
        self.timeout.startAt(deadline);
    }
    // This may pick the caller itself, if its own timeout or an interrupt wakes it while no other
    // thread is ready.
    switchTo(takeNextReady());
    return !self.timedOut;
}

// Picks the waiter with the highest priority and, among equals, the one that blocked first: of two
// at priority 10 with block numbers 5 and 7, number 5 is taken. It is only made ready here; a
// switch needs a later checkpoint or block.
Thread* Scheduler::wakeOne(const void* object) {
    Thread* first = nullptr;
    for (const auto& thread : mThreads) {
        if (thread->awaited == object &&
            (first == nullptr || thread->priority > first->priority ||
             (thread->priority == first->priority && thread->blockNumber < first->blockNumber))) {
            first = thread.get();
        }
    }
    if (first != nullptr) {
        wake(*first);
    }
    return first;
}

void Scheduler::wakeAll(const void* object) {
    // Ends because each wake-up clears the waiter's awaited object.
    while (wakeOne(object) != nullptr) {
    }
}

void Scheduler::wake(Thread& thread) {
    // A timeout left running would wake the thread again in some later wait.
    thread.timeout.cancel();
    thread.awaited = nullptr;
    thread.state = Thread::State::Ready;
    const auto lessUrgent = [&](const Thread* other) { return other->priority < thread.priority; };
    // Goes behind its equals: with 20, 10, 10 and 5 in the list, a new 10 lands just before the 5.
    mReady.insert(std::ranges::find_if(mReady, lessUrgent), &thread);
}

void Scheduler::checkpoint() {
    Thread& self = *mCurrent;
    // Requests that cannot be delivered now stay pending for a later checkpoint.
    if (mBetweenThreads > 0 || self.interruptMaskDepth > 0 || mHalted) {
        return;
    }
    InterruptController::instance().deliver();
    // Equal priority does not preempt, so such threads take turns only when one blocks or
    // finishes.
    if (mReady.empty() || mReady.front()->priority <= self.priority) {
        return;
    }
    // A preempted thread keeps its place ahead of its equals.
    self.state = Thread::State::Ready;
    const auto notAhead = [&](const Thread* other) { return other->priority <= self.priority; };
    mReady.insert(std::ranges::find_if(mReady, notAhead), &self);
    switchTo(takeNextReady());
}

// Passes time without giving up the turn by itself, but timers due up to and including the end
// still fire, and a more urgent thread that they wake runs in the middle of the spin.
void Scheduler::spin(Duration duration) {
    Timeline& timeline = Timeline::instance();
    const Duration end = timeline.now() + duration;
    while (!mHalted && timeline.nextExpiry() <= end) {
        // Timers fire even while interrupts are masked; only the delivery is put off.
        fireNextInstant(mBetweenThreads == 0 && mCurrent->interruptMaskDepth == 0);
        checkpoint();
    }
    timeline.advanceTo(end);
}

void Scheduler::fireNextInstant(bool deliverInterrupts) {
    const BetweenThreads betweenThreads;
    Timeline& timeline = Timeline::instance();
    const Duration instant = timeline.nextExpiry();
    // Fires all timers due at this instant before any thread runs, including one that a callback
    // starts for the same instant.
    do {
        timeline.fireNext();
        if (deliverInterrupts) {
            InterruptController::instance().deliver();
        }
    } while (timeline.nextExpiry() == instant);
}

Thread& Scheduler::takeNextReady() {
    // A pending interrupt may make a more urgent thread ready, so it is delivered before the
    // choice.
    InterruptController::instance().deliver();
    while (mReady.empty()) {
        // With no timer left, nothing can bring about another wake-up.
        if (Timeline::instance().nextExpiry() == kForever) {
            reportDeadlock();
        }
        fireNextInstant(true);
    }
    Thread& next = *mReady.front();
    mReady.erase(mReady.begin());
    return next;
}

void Scheduler::switchTo(Thread& next) {
    Thread& self = *mCurrent;
    // Set before the baton is posted, because the next thread takes mCurrent to be itself as soon
    // as it runs.
    mCurrent = &next;
    next.state = Thread::State::Running;
    // A thread that is its own successor just carries on; its baton stays at 0.
    if (&next != &self) {
        sem_post(&next.baton);
        waitForBaton(self);
    }
}

void Scheduler::reportDeadlock() const {
    std::fputs("hmi: deadlock, no thread can ever run again\n", stderr);
    for (const auto& thread : mThreads) {
        if (thread->state == Thread::State::Blocked) {
            std::fprintf(stderr, "  thread %d \"%s\" waits for %s\n", thread->id,
                         thread->name.c_str(), thread->awaitedName);
        }
    }
    exitWithFailure();
}

void panic(const char* format, ...) {
    std::fputs("hmi: ", stderr);
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    exitWithFailure();
}

bool WaitQueue::wait(Duration deadline) {
    return Scheduler::instance().block(this, mWhat, deadline);
}

void WaitQueue::wakeAll() {
    Scheduler::instance().wakeAll(this);
    // One checkpoint after all the wake-ups, so the whole group is queued by priority before any
    // of it runs.
    Scheduler::instance().checkpoint();
}

void halt() { Scheduler::instance().halt(); }

} // namespace sim
