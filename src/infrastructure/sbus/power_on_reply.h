// Drives the power-on line as the vehicle asks, and confirms it. For the SBUS Apps Task only.
#pragma once

#include "infrastructure/sbus/frames.h"

namespace sbus {

void mapPowerOnLine();
void answerPowerOnRequest(FrameBytes request);

} // namespace sbus
