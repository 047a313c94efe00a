// How the HMI logic sends a frame to the vehicle. Any task may call these. They return once the
// frame is in the link task's queue, and false when it did not fit there and is lost.
#pragma once

#include "infrastructure/sbus/signals.h"

#include <initializer_list>

// `frame` holds at least the frame's length, and may be reused at once.
bool sbus_apps_QueueMsg(SbusFrameId id, sbus::FrameBytes frame);

namespace sbus {

// Sends the frame that these signals belong to, with all its other signals 0.
bool send(std::initializer_list<SignalValue> values);
bool send(Signal signal, u32 value);

} // namespace sbus
