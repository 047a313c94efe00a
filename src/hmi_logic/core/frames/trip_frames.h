// The frames of the odometer, the trip computer and the fuel economy pages. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxOdoTrip(sbus::FrameBytes frame);
void HmiRxFuelEcoMode(sbus::FrameBytes frame);
