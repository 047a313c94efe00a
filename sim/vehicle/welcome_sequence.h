// The vehicle's side of the welcome and farewell sequence. Neither call waits.
#pragma once

namespace sim {

class Vehicle;

// Switches the ignition on, with the intro, or off, with the farewell. A vehicle that has not sent
// its initial state yet does so now.
void toggleIgnition(Vehicle& vehicle);

// Moves on from the intro to driving.
void endIntro(Vehicle& vehicle);

} // namespace sim
