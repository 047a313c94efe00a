// The frames of the infotainment unit itself, of route guidance and of the list browser. Logic task
// only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxInfotainConfig(sbus::FrameBytes frame);
void HmiRxInfotainLastScreen(sbus::FrameBytes frame);
void HmiRxInfotain(sbus::FrameBytes frame);
void HmiRxNav(sbus::FrameBytes frame);
void HmiRxNavReached(sbus::FrameBytes frame);
void HmiRxListBrowser(sbus::FrameBytes frame);
