/*
 * Answers the platform's time calls from the simulated timeline: a sleep blocks the calling thread
 * until a deadline, while a spin keeps its turn as time advances.
 */
#include "platform/clock.h"

#include "sim/kernel/scheduler.h"
#include "sim/kernel/timeline.h"

namespace platform {

Duration now() { return sim::Timeline::instance().now(); }

Duration calendarTime() {
    // The host's clock is read once, at the first call; taking off the time already simulated
    // makes later results advance with simulated time alone.
    static const Duration atPowerOn = std::chrono::system_clock::now().time_since_epoch() - now();
    return atPowerOn + now();
}

void sleepFor(Duration duration) {
    sim::Scheduler::instance().block(nullptr, "the end of a sleep", now() + duration);
}

bool calibrateSpin() { return true; }

void spinFor(Duration duration) { sim::Scheduler::instance().spin(duration); }

void PulseTimer::start(Duration delay) {
    mExpiry = now() + delay;
    mStarted = true;
}

bool PulseTimer::wait() {
    if (!mStarted) {
        return false;
    }
    mStarted = false;
    if (mExpiry > now()) {
        sleepFor(mExpiry - now());
    }
    return true;
}

} // namespace platform
