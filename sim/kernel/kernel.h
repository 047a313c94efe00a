// What device models and the world around the board use of the simulated kernel: events on the
// simulated clock, interrupt lines, the register bus, and threads of their own.
//
// Only one thread runs at a time, so nothing here needs a lock. The host's main thread is the
// kernel's first thread. Timer callbacks and register accesses must not block.
#pragma once

#include "platform/clock.h"
#include "platform/threads.h"

#include <functional>
#include <string>

namespace sim {

using platform::Duration;

constexpr Duration kTickPeriod = 1ms;
constexpr Duration kForever = Duration::max();

// Calls back at a simulated time. Timers due at one instant fire in the order they were started,
// and before any thread runs at that instant.
class Timer {
public:
    explicit Timer(std::function<void()> callback) : mCallback(std::move(callback)) {}
    ~Timer() { cancel(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starting a running timer moves it.
    void startAt(Duration time);
    void startAfter(Duration delay) { startAt(platform::now() + delay); }
    void cancel();

    bool running() const { return mRunning; }
    Duration expiry() const { return mExpiry; }

private:
    friend class Timeline;

    std::function<void()> mCallback;
    Duration mExpiry{};
    bool mRunning = false;
};

// Holds a line's request up or takes it back. The handler runs again and again while it is up.
void driveInterrupt(int line, bool requested);

// Requests one interrupt, which stays pending until it can be delivered.
void pulseInterrupt(int line);

// A block of registers on the bus. An access is 1, 2 or 4 bytes wide.
class Device {
public:
    virtual ~Device() = default;
    virtual u32 read(u32 offset, u32 bytes) = 0;
    virtual void write(u32 offset, u32 bytes, u32 value) = 0;
};

// The device must outlive every access. It hides an earlier one at the same address.
void attachDevice(u32 physicalAddress, u32 size, Device& device);

// Lets threads wait for something that a device model or another thread brings about.
class WaitQueue {
public:
    // The text names what is awaited in a deadlock report.
    explicit WaitQueue(const char* what) : mWhat(what) {}

    // False when now() reached the deadline before a wake-up came.
    bool wait(Duration deadline = kForever);

    // Waits until the condition holds; false when it still does not at the deadline.
    template <typename Condition>
    bool waitUntil(Condition holds, Duration deadline = kForever) {
        while (!holds()) {
            if (!wait(deadline)) {
                return holds();
            }
        }
        return true;
    }

    void wakeAll();

private:
    const char* mWhat;
};

// A joinable thread. At platform::kLowestPriority it runs only when the process has nothing left to
// do at the current instant.
platform::ThreadId spawn(std::string name, int priority, std::function<void()> body);

void setCurrentPriority(int priority);

// From now on no event fires before its time on the wall clock. A slow host lags and catches up.
void followWallClock();

// Keeps the caller, and the threads made after this call, on the host core that it is on. They take
// turns anyway, and a switch within one core is about four times as fast.
void keepToOneCore();

// Freezes every other thread for good, so that the caller can leave main and run the static
// destructors. Locks that frozen threads hold no longer keep anybody out.
void halt();

} // namespace sim
