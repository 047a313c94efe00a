// Interrupt handlers and the masking that keeps them out. Attaching, waiting and unmasking are for
// threads with I/O privilege; an InterruptGuard may also be used inside a handler.
#pragma once

namespace platform {

using InterruptId = int;
constexpr InterruptId kNoInterrupt = -1;

// Runs in interrupt context and must not block. True wakes the thread that attached it.
using InterruptHandler = bool (*)();

InterruptId attachInterrupt(int line, InterruptHandler handler);

// Without a handler: each interrupt masks the line and wakes the calling thread, which unmasks it.
InterruptId attachInterruptEvent(int line);

void detachInterrupt(InterruptId id);

// Blocks until one of the calling thread's attachments wakes it. Wake-ups are counted.
void waitForInterrupt();

// Does nothing when the line is not masked.
void unmaskInterrupt(InterruptId id);

// Keeps every handler, and so every other thread, out while it lives. Guards nest, also across
// modules, and the thread must not block meanwhile.
class [[nodiscard]] InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
};

} // namespace platform
