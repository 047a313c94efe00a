// The simulated board as a whole. For the host's main thread, before the process starts.
#pragma once

namespace sim {

// Puts every device on the register bus. Called once, before the process starts.
void powerOnBoard();

} // namespace sim
