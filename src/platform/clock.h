// Clocks, sleeping and pulse timers. Any thread may call these; handlers may only read the clocks.
#pragma once

#include "platform/types.h"

#include <chrono>

// Durations are written as 20ms or 2us everywhere.
using namespace std::chrono_literals;

namespace platform {

using Duration = std::chrono::nanoseconds;

// Time since the board was powered; it never steps.
Duration now();

// Time since the start of 1970 (UTC), for time stamps that people read.
Duration calendarTime();

void sleepFor(Duration duration);

// Prepares spinFor; false when the delay loop cannot be calibrated.
bool calibrateSpin();

// Waits without giving the processor to threads of equal or lower priority.
void spinFor(Duration duration);

// A one-shot timer whose expiry wakes the one thread that owns it.
class PulseTimer {
public:
    // Replaces an expiry that is still to come.
    void start(Duration delay);

    // Blocks until the expiry; false, at once, when the timer was not started.
    bool wait();

private:
    Duration mExpiry{};
    bool mStarted = false;
};

} // namespace platform
