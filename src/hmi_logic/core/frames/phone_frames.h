// The frames of the phone status and the caller identification. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxPhoneStatus(sbus::FrameBytes frame);
void HmiRxCallStatus(sbus::FrameBytes frame);

// Announces the stored phone state again, for an infotainment area that has just come up.
void HmiPushPhoneStatus();
