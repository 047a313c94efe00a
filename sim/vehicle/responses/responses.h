// How the vehicle answers the cluster's commands after `respond on`. Each area has a file in this
// folder with one function, which is declared here and called by addResponses:
//
//     void addCompassResponses(Vehicle& vehicle) {
//         vehicle.answer(SBUS_SOME_CMD, [&vehicle](const Frame& command) {
//             vehicle.post(Signal::u8compass_value, command.value(Signal::SomeCmd));
//         });
//     }
//
// An answer must not wait; Vehicle::after is there for what takes time.
#pragma once

namespace sim {

class Vehicle;

void addResponses(Vehicle& vehicle);

void addDrivingResponses(Vehicle& vehicle);
void addEntertainmentResponses(Vehicle& vehicle);
void addNavigationResponses(Vehicle& vehicle);
void addPhoneResponses(Vehicle& vehicle);
void addWarningResponses(Vehicle& vehicle);
void addSettingsResponses(Vehicle& vehicle);
void addUnitResponses(Vehicle& vehicle);

} // namespace sim
