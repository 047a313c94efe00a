// The frames of the entertainment sources. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxEntertain(sbus::FrameBytes frame);
void HmiRxEntertainRadio(sbus::FrameBytes frame);
void HmiRxEntertainHdRadio(sbus::FrameBytes frame);
void HmiRxEntertainSdars(sbus::FrameBytes frame);
void HmiRxEntertainDab(sbus::FrameBytes frame);
void HmiRxEntertainCd(sbus::FrameBytes frame);
void HmiRxEntertainLumo(sbus::FrameBytes frame);
void HmiRxEntCmdComplete(sbus::FrameBytes frame);
