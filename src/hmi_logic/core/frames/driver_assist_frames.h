// The frames of the driver-assist page and the traffic signs. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxDriverAssist(sbus::FrameBytes frame);
void HmiRxTsr(sbus::FrameBytes frame);
