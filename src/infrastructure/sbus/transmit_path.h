// How the SBUS Apps Task hands frames to the message manager. The manager has ten places a ring and
// reads a frame's bytes only when its transfer starts, so a burst would lose frames, or send a
// frame's second value twice. Frames therefore wait here, in order, until the manager can take
// them. For the SBUS Apps Task only.
#pragma once

#include "infrastructure/sbus/frames.h"

// Takes the apps mutex. False when too many frames are waiting already, and this one is lost.
bool sbus_apps_SendLocked(SbusFrameId id, sbus::FrameBytes frame);

namespace sbus {

constexpr std::size_t kMaxHeldFrames = 256;

// Takes the apps mutex.
void sendHeldFrames();

// The caller holds the apps mutex.
void dropHeldFrames();

} // namespace sbus
