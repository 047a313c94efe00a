/*
 * Keeps one flag per initial-state frame; marking a frame again changes nothing, and the gate
 * needs every flag set.
 */
#include "hmi_logic/core/initial_state.h"

#include <algorithm>

void markInitialStateFrame(SbusFrameId id) {
    for (std::size_t index = 0; index < sbus::kInitialStateFrames.size(); ++index) {
        if (sbus::kInitialStateFrames[index] == id) {
            u8SysInitMessageStatus[index] = 1;
        }
    }
}

bool HmiSysInitAllReceived() {
    return std::ranges::all_of(u8SysInitMessageStatus, [](u8 received) { return received != 0; });
}
