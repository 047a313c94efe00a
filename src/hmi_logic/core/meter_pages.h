// What the trip computer and the fuel economy pages agree on. Logic task only.
#pragma once

#include "display/hmi_view/screens/lhs_decks.h"
#include "hmi_logic/core/signals/cluster_signals.h"

// How long Ok must be held to reset what a page shows.
inline constexpr u32 kResetHoldMs = 2000;

inline PageLayout regionalLayout() {
    return isAmericanRegion() ? PageLayout::America : PageLayout::International;
}
