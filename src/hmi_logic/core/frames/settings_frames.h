// The frames of the settings, the settings menu's configuration and its information pages. Logic
// task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxSettings(sbus::FrameBytes frame);
void HmiRxSettingsConfig(sbus::FrameBytes frame);
void HmiRxInformation(sbus::FrameBytes frame);
