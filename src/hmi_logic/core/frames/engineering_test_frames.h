// The frames of the engineering test pages. They take no part in the initial state. Logic task
// only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxEtmStatic(sbus::FrameBytes frame);
void HmiRxEtmStatic2(sbus::FrameBytes frame);
void HmiRxEtmDynamic1(sbus::FrameBytes frame);
void HmiRxEtmDynamic2(sbus::FrameBytes frame);
void HmiRxEtmDynamic3(sbus::FrameBytes frame);
void HmiRxEtmDynamic4(sbus::FrameBytes frame);
void HmiRxEtmDynamic5(sbus::FrameBytes frame);
