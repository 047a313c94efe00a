// What switches each reconfigurable telltale on. Logic task only.
#pragma once

// The dedicated telltales and the fuel gauge's colour, which go straight to the view.
void wrn_UpdateRttIndicators();

// The list of cycling telltales, and the one that does not cycle.
void wrn_UpdateAllRttInputs();
void wrn_UpdateNonCycleRtt();
