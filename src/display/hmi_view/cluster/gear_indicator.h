// The gear indicator: the letters P, R, N, D, S and a digit. Called by the logic task.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"

#include <array>

struct tPrndsState {
    static constexpr u32 kNoDigit = 0;
    static constexpr u32 kDash = 7;

    std::array<GearLetterState, 5> letters{}; // P, R, N, D, S; an unknown state counts as Dim
    u32 digit = kNoDigit;                     // or 1 to 6, or kDash
    bool shown = false;
};

void HmiViewGearSet(const tPrndsState& gear);

namespace view {

// For the start-up: every letter sinks out of sight.
void resetGearIndicator();

} // namespace view
