// The interrupt lines and the handlers attached to them. Internal to the kernel.
#pragma once

#include "platform/interrupts.h"
#include "sim/kernel/kernel.h"

#include <array>

namespace sim {

struct Thread;

constexpr int kClockInterruptLine = 6;

class InterruptController {
public:
    static InterruptController& instance();

    // One attachment for each line, so the line is also the attachment's id. Without a handler,
    // every interrupt masks the line and wakes the thread.
    bool attach(int line, platform::InterruptHandler handler, Thread& thread);
    void detach(int line);
    void unmask(int line);

    void drive(int line, bool requested);
    void pulse(int line);

    // Runs the handlers of all requested lines, the lowest line first.
    void deliver() {
        if (deliverable() != 0) {
            runHandlers();
        }
    }

private:
    static constexpr int kLineCount = 64;

    struct Attachment {
        platform::InterruptHandler handler = nullptr;
        Thread* thread = nullptr;
    };

    InterruptController();

    static u64 bit(int line) { return line >= 0 && line < kLineCount ? u64{1} << line : 0; }
    u64 deliverable() const { return (mDriven | mPulsed) & mAttached & ~mMasked; }
    void runHandlers();
    void scheduleTick();

    std::array<Attachment, kLineCount> mAttachments{};
    u64 mAttached = 0;
    u64 mMasked = 0;
    u64 mDriven = 0;
    u64 mPulsed = 0;
    Timer mTick;
};

} // namespace sim
