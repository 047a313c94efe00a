// Hands a received frame to its handler. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

// A frame without a handler is ignored.
void dispatchFrame(SbusFrameId id, sbus::FrameBytes frame);
