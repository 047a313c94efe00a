// A frame as the vehicle sees it cross the link. A plain value, which any thread may hold.
#pragma once

#include "infrastructure/sbus/signals.h"

#include <chrono>
#include <string>
#include <vector>

namespace sim {

struct Frame {
    SbusFrameId id{};
    std::vector<u8> bytes;
    // When it was delivered, on the simulated clock.
    std::chrono::nanoseconds time{};

    [[nodiscard]] u32 value(Signal signal) const { return nw_sil_read_signal(bytes, signal); }

    // The link log's line without its time: "hmi 0x8004 00 00 00 02".
    [[nodiscard]] std::string describe() const;
};

} // namespace sim
