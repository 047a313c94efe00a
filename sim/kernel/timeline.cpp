/*
 * Keeps the simulated clock and the running timers, sorted so that the next to fire is last. A
 * Timer enters the list in startAt and leaves it in cancel or when it fires, with mRunning telling
 * whether it is in there. Time jumps from one expiry to the next, and the host sleeps just when
 * the clock follows the wall clock.
 */
#include "sim/kernel/timeline.h"

#include <algorithm>
#include <thread>

namespace sim {

namespace {

constexpr std::size_t kUsualTimerCount = 64;

// Link words are microseconds apart; the host cannot sleep that briefly.
constexpr Duration kShortestHostSleep = 500us;

} // namespace

Timeline& Timeline::instance() {
    // Never destroyed: static destructors still cancel timers.
    static Timeline& timeline = *new Timeline;
    return timeline;
}

Timeline::Timeline() { mTimers.reserve(kUsualTimerCount); }

void Timeline::fireNext() {
    // Needs a running timer. It is off the list and the clock is moved before the callback, which
    // may therefore start the same timer again.
    Timer& timer = *mTimers.back();
    mTimers.pop_back();
    timer.mRunning = false;
    advanceTo(timer.mExpiry);
    timer.mCallback();
}

void Timeline::advanceTo(Duration time) {
    if (time <= mNow) {
        return;
    }
    mNow = time;
    if (mWallClockAtZero) {
        // Measured from a fixed origin, so skipped short sleeps add up instead of being lost: two
        // steps of 300us cause one sleep of about 600us.
        const Duration lead = *mWallClockAtZero + time - std::chrono::steady_clock::now();
        if (lead >= kShortestHostSleep) {
            std::this_thread::sleep_for(lead);
        }
    }
}

void Timeline::insert(Timer& timer) {
    // A timer with an equal expiry goes in front of those already there and so fires after them: 5
    // put into 9 5 2 becomes the first 5.
    const auto later = std::find_if(mTimers.rbegin(), mTimers.rend(), [&](const Timer* other) {
        return other->mExpiry > timer.mExpiry;
    });
    mTimers.insert(later.base(), &timer);
}

void Timeline::remove(Timer& timer) { std::erase(mTimers, &timer); }

void Timeline::followWallClock() { mWallClockAtZero = std::chrono::steady_clock::now() - mNow; }

void Timer::startAt(Duration time) {
    cancel();
    mExpiry = std::max(time, Timeline::instance().now());
    mRunning = true;
    Timeline::instance().insert(*this);
}

void Timer::cancel() {
    if (mRunning) {
        mRunning = false;
        Timeline::instance().remove(*this);
    }
}

void followWallClock() { Timeline::instance().followWallClock(); }

} // namespace sim
