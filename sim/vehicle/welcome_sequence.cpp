/*
 * The stored ignition position decides which way to switch, and the new position is posted
 * together with the matching welcome state.
 */
#include "sim/vehicle/welcome_sequence.h"

#include "sim/vehicle/vehicle.h"

namespace sim {
namespace {

constexpr u32 kIgnitionOff = 0;
constexpr u32 kIgnitionRun = 2;

constexpr u32 kIntro = 8;
constexpr u32 kDriving = 9;
constexpr u32 kFarewell = 11;

} // namespace

void toggleIgnition(Vehicle& vehicle) {
    if (vehicle.value(Signal::u8IgnPosition) >= kIgnitionRun) {
        vehicle.post(
            {{Signal::u8IgnPosition, kIgnitionOff}, {Signal::u8WelcomeDataState, kFarewell}});
    } else {
        vehicle.post({{Signal::u8IgnPosition, kIgnitionRun}, {Signal::u8WelcomeDataState, kIntro}});
        if (!vehicle.responds()) {
            endIntro(vehicle); // it would never hear that the cluster has played it
        }
    }
    // Comes last, so that the values chosen above are already in place when the initial state goes
    // out.
    if (!vehicle.hasBooted()) {
        vehicle.postInitialState();
    }
}

void endIntro(Vehicle& vehicle) {
    // A late call, after the farewell has begun, changes nothing.
    if (vehicle.value(Signal::u8WelcomeDataState) == kIntro) {
        vehicle.post(Signal::u8WelcomeDataState, kDriving);
    }
}

} // namespace sim
