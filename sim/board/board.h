// The simulated board as a whole.
#pragma once

namespace sim {

// Puts every device on the register bus. Called once, before the process starts.
void powerOnBoard();

} // namespace sim
