// The two texts of the design that show a Reading. For the logic task.
#pragma once

#include "display/hmi_view/screens/reading.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace view {

struct ReadingView {
    Forwarder value;
    Forwarder unit;

    void send(const Reading& reading, u64 delayMs) {
        value.send(reading.value, delayMs);
        unit.send(reading.unit, delayMs);
    }
};

} // namespace view
