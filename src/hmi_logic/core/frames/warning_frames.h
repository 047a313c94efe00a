// The frames of the warning inputs, the rear seat belts and the tyre pressures. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxWarning(sbus::FrameBytes frame);
void HmiRxRbm(sbus::FrameBytes frame);
void HmiRxTpms(sbus::FrameBytes frame);
void HmiRxRbmW297NewCmd(sbus::FrameBytes frame);
void HmiRxRbmW298NewCmd(sbus::FrameBytes frame);
void HmiRxTpmsW381NewCmd(sbus::FrameBytes frame);
