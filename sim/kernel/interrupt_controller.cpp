/*
 * Keeps the state of the interrupt lines as 64-bit masks and runs the handlers of lines that are
 * requested, attached and not masked. Driving or pulsing a line only changes its request bit; the
 * handlers run when the scheduler next delivers, at a checkpoint, while it picks a thread or as
 * timers fire. A delivered interrupt may add to the event count of the attaching thread, and
 * waitForInterrupt takes one event off that count, so an event that comes before the wait is not
 * lost.
 */
#include "sim/kernel/interrupt_controller.h"

#include "platform/system_page.h"
#include "sim/kernel/scheduler.h"

#include <bit>

namespace sim {

namespace {

// So many interrupts without any time passing mean that a handler never takes its request back.
constexpr int kInterruptStorm = 100'000;

} // namespace

InterruptController& InterruptController::instance() {
    static InterruptController& controller = *new InterruptController;
    return controller;
}

InterruptController::InterruptController()
    : mTick([this] {
          pulse(kClockInterruptLine);
          scheduleTick();
      }) {}

bool InterruptController::attach(int line, platform::InterruptHandler handler, Thread& thread) {
    // bit() gives 0 for a line outside 0 to 63, so this refuses bad lines as well as taken ones.
    if (bit(line) == 0 || (mAttached & bit(line)) != 0) {
        return false;
    }
    mAttachments[line] = {.handler = handler, .thread = &thread};
    mAttached |= bit(line);
    mMasked &= ~bit(line);
    if (line == kClockInterruptLine) {
        scheduleTick();
    }
    return true;
}

void InterruptController::detach(int line) {
    mAttached &= ~bit(line);
    if (line == kClockInterruptLine) {
        mTick.cancel();
    }
}

void InterruptController::unmask(int line) { mMasked &= ~bit(line); }

void InterruptController::drive(int line, bool requested) {
    mDriven = requested ? mDriven | bit(line) : mDriven & ~bit(line);
}

void InterruptController::pulse(int line) { mPulsed |= bit(line); }

void InterruptController::runHandlers() {
    // While this exists, checkpoints inside a handler return at once, so handlers neither nest nor
    // get preempted.
    const Scheduler::BetweenThreads betweenThreads;
    for (int count = 0; deliverable() != 0; ++count) {
        const int line = std::countr_zero(deliverable());
        if (count == kInterruptStorm) {
            panic("interrupt %d is never acknowledged", line);
        }
        // Cleared before the handler runs, so that a pulse raised by the handler itself stays
        // pending for another round. A driven line is untouched and comes up again until it is
        // taken back or masked.
        mPulsed &= ~bit(line);
        const auto [handler, thread] = mAttachments[line];
        if (handler == nullptr) {
            // Nothing here quiets the device, so an unmasked driven line would loop until the
            // storm limit. It stays masked until the thread calls unmaskInterrupt.
            mMasked |= bit(line);
        }
        if (handler == nullptr || handler()) {
            ++thread->interruptEvents;
            Scheduler::instance().wakeOne(&thread->interruptEvents);
        }
    }
}

void InterruptController::scheduleTick() {
    // Always picks a later tick: at 2.3 ms the division gives 2 and the tick comes at 3 ms; at
    // exactly 3 ms it comes at 4 ms.
    mTick.startAt((platform::now() / kTickPeriod + 1) * kTickPeriod);
}

void driveInterrupt(int line, bool requested) {
    InterruptController::instance().drive(line, requested);
    Scheduler::instance().checkpoint();
}

void pulseInterrupt(int line) {
    InterruptController::instance().pulse(line);
    Scheduler::instance().checkpoint();
}

} // namespace sim

namespace platform {

using sim::InterruptController;
using sim::Scheduler;

InterruptId attachInterrupt(int line, InterruptHandler handler) {
    Scheduler& scheduler = Scheduler::instance();
    if (!InterruptController::instance().attach(line, handler, scheduler.current())) {
        return kNoInterrupt;
    }
    // The line may have been requested before it was attached, in which case its handler can run
    // before this returns.
    scheduler.checkpoint();
    return line;
}

InterruptId attachInterruptEvent(int line) { return attachInterrupt(line, nullptr); }

void detachInterrupt(InterruptId id) { InterruptController::instance().detach(id); }

void waitForInterrupt() {
    int& events = Scheduler::instance().current().interruptEvents;
    if (events == 0) {
        // The counter's address is the key that runHandlers wakes.
        Scheduler::instance().block(&events, "an interrupt");
    }
    --events;
}

void unmaskInterrupt(InterruptId id) {
    InterruptController::instance().unmask(id);
    Scheduler::instance().checkpoint();
}

InterruptGuard::InterruptGuard() { ++Scheduler::instance().current().interruptMaskDepth; }

InterruptGuard::~InterruptGuard() {
    --Scheduler::instance().current().interruptMaskDepth;
    // Delivers what was held back, but only when the outermost guard ends: with two nested guards
    // the first exit leaves a depth of 1 and the checkpoint does nothing.
    Scheduler::instance().checkpoint();
}

SystemClock systemClock() {
    return {.tickPeriod = sim::kTickPeriod, .interruptLine = sim::kClockInterruptLine};
}

} // namespace platform
