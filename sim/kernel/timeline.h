// The simulated clock and the timers that wait on it. Internal to the kernel.
#pragma once

#include "sim/kernel/kernel.h"

#include <optional>
#include <vector>

namespace sim {

class Timeline {
public:
    static Timeline& instance();

    Duration now() const { return mNow; }

    // kForever when no timer is running.
    Duration nextExpiry() const { return mTimers.empty() ? kForever : mTimers.back()->mExpiry; }

    // Moves the clock to the next timer and calls it.
    void fireNext();

    // No timer may be due before this time.
    void advanceTo(Duration time);

    void insert(Timer& timer);
    void remove(Timer& timer);
    void followWallClock();

private:
    Timeline();

    Duration mNow{};
    std::vector<Timer*> mTimers; // the next to fire is last
    std::optional<std::chrono::steady_clock::time_point> mWallClockAtZero;
};

} // namespace sim
