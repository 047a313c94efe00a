// Turns the edges of the warning inputs into requests, and keeps the countdown to the engine's
// automatic shutdown, which two of them start. Logic task only.
#pragma once

#include "platform/types.h"

// In seconds.
inline u8 u8WrnAeisCountdown = 0;

// One pass over all warnings, lowest id first. It writes nothing unless a condition has changed.
void wrn_EvaluateAllConditions();

// A second of the countdown has passed.
void wrn_TickAeisCountdown();
