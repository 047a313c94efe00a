// What all twelve state charts have in common. A chart is an enum of events, some state, and one
// function for each state or region; this class carries it from inactive through waiting to running
// and delivers its events. Logic task only.
//
// Events are not queued. One that an action sends runs to completion inside that action, and the
// outer event then goes on with whatever state the inner one has left behind. A state function that
// sends an event must therefore look at the state again before it relies on it.
#pragma once

#include <utility>

#include "platform/types.h"

// `Event` is an enum over i32 with the enumerators None (-1) and Start.
template <typename Event>
class Chart {
public:
    using Region = void (*)(Event);

    // `enterRunning` is the running state's entry action. If it has a guard, it calls
    // keepWaiting() when that fails. `duringRun` gets every broadcast event from then on.
    constexpr Chart(Event& currentEvent, void (*enterRunning)(), Region duringRun)
        : mCurrentEvent(currentEvent), mEnterRunning(enterRunning), mDuringRun(duringRun) {}

    void resetEvent() { mCurrentEvent = Event::None; }
    void initialize() { mPhase = Phase::Inactive; }
    void keepWaiting() { mPhase = Phase::Waiting; }
    bool isRunning() const { return mPhase == Phase::Running; }

    // Runs the chart for the current event. The first call only activates it.
    void gateway() {
        switch (mPhase) {
        case Phase::Inactive: mPhase = Phase::Waiting; break;
        case Phase::Waiting:
            if (mCurrentEvent == Event::Start) {
                mPhase = Phase::Running;
                mEnterRunning();
            }
            break;
        case Phase::Running: mDuringRun(mCurrentEvent); break;
        }
    }

    void broadcast(Event event) {
        const Event outer = std::exchange(mCurrentEvent, event);
        gateway();
        mCurrentEvent = outer;
    }

    // Gives the event to one region alone. No region is active before the chart runs.
    void direct(Event event, Region region) {
        if (isRunning()) {
            const Event outer = std::exchange(mCurrentEvent, event);
            region(event);
            mCurrentEvent = outer;
        }
    }

private:
    enum class Phase : u8 { Inactive, Waiting, Running };

    Event& mCurrentEvent;
    void (*mEnterRunning)();
    Region mDuringRun;
    Phase mPhase = Phase::Inactive;
};

// Makes `child` the active state and says whether its entry action is due: entering the state that
// is already active does nothing.
template <typename State>
[[nodiscard]] bool enterState(State& active, State child) {
    return std::exchange(active, child) != child;
}
