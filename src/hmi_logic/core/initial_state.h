// The gate that holds the HMI back until the vehicle has sent each of the initial-state frames.
// Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

// In the order of sbus::kInitialStateFrames.
inline std::array<u8, sbus::kInitialStateFrames.size()> u8SysInitMessageStatus{};

// Written by the logic task between messages, so it never changes under a handler.
inline u8 u8SysInitDataComplete = 0;

inline bool initialStateComplete() { return u8SysInitDataComplete != 0; }

// Does nothing for a frame that takes no part in the gate.
void markInitialStateFrame(SbusFrameId id);

bool HmiSysInitAllReceived();
