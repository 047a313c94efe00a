// The answers to the logic core: the end of the intro, and the trip and fuel resets.
#include "sim/vehicle/responses/responses.h"
#include "sim/vehicle/vehicle.h"
#include "sim/vehicle/welcome_sequence.h"

namespace sim {
namespace {

constexpr u32 kTripResetRequested = 1;

// A list shorter than seven would still compile and be filled up with value-initialised signals,
// which a reset would then clear.
struct TripMeter {
    Signal resetCommand;
    std::array<Signal, 7> values;
};

constexpr TripMeter kTripMeters[] = {
    {Signal::TripAResetCmd,
     {Signal::u32TripADistance, Signal::u16TripATimeHours, Signal::u8TripATimeMinutes,
      Signal::u8TripATimeSeconds, Signal::u32TripAFuelUsed, Signal::u16TripAAvgFuel,
      Signal::u16TripAAvgSpeed}},
    {Signal::TripBResetCmd,
     {Signal::u32TripBDistance, Signal::u16TripBTimeHours, Signal::u8TripBTimeMinutes,
      Signal::u8TripBTimeSeconds, Signal::u32TripBFuelUsed, Signal::u16TripBAvgFuel,
      Signal::u16TripBAvgSpeed}},
};

constexpr std::size_t kHistoryBars = 5;

// One command may reset both trips. Each then gets its own post, after its seven zeros are stored,
// so that it does not go out half reset.
void resetTrips(Vehicle& vehicle, const Frame& command) {
    for (const TripMeter& meter : kTripMeters) {
        if (command.value(meter.resetCommand) == kTripResetRequested) {
            for (const Signal value : meter.values) {
                vehicle.store(value, 0);
            }
            vehicle.post(SBUS_ODO_TRIP_DATA);
        }
    }
}

// Each flag clears its own values, and anything but 0 sets it, unlike the trip commands, where
// only 1 counts. The data is posted once at the end, even when no flag was set.
void resetFuelValues(Vehicle& vehicle, const Frame& command) {
    if (command.value(Signal::FuelEconomyResetCmd) != 0) {
        vehicle.store(Signal::u16FuelAFE, 0);
    }
    if (command.value(Signal::FuelHistoryResetCmd) != 0) {
        for (std::size_t bar = 0; bar < kHistoryBars; ++bar) {
            // The bars are reached by counting on from the first, which needs their signals to
            // follow one another in order.
            vehicle.store(sbus::signalAfter(Signal::u8FuelHistoryBarGraph1, bar), 0);
            vehicle.store(sbus::signalAfter(Signal::u8FuelHistoryBarGraphStatus1, bar), 0);
        }
    }
    if (command.value(Signal::AverageSpeedResetCmd) != 0) {
        vehicle.store(Signal::u16AverageSpeed, 0);
    }
    vehicle.post(SBUS_FUEL_ECO_MODE_DATA);
}

} // namespace

// The handlers hold the vehicle by reference, so it must outlive them.
void addDrivingResponses(Vehicle& vehicle) {
    vehicle.answer(SBUS_VEH_INTRO_COMPLETE_CMD,
                   [&vehicle](const Frame& /*command*/) { endIntro(vehicle); });
    vehicle.answer(SBUS_TRIP_RESET_DATA,
                   [&vehicle](const Frame& command) { resetTrips(vehicle, command); });
    vehicle.answer(SBUS_FUEL_ECO_MODE_CMD,
                   [&vehicle](const Frame& command) { resetFuelValues(vehicle, command); });
}

} // namespace sim
