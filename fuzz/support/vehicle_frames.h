// The frames that the vehicle sends, in the order of the link's tables, for fuzzers that pick
// them by number.
#pragma once

#include "infrastructure/sbus/frames.h"

#include <vector>

namespace fuzzing {

inline std::vector<SbusFrameId> vehicleFrames() {
    std::vector<SbusFrameId> frames;
    for (const SbusFrameId id : sbus::allFrames()) {
        if (!sbus::isSentFrame(id)) {
            frames.push_back(id);
        }
    }
    return frames;
}

} // namespace fuzzing
