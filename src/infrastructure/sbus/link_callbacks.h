// What the message manager and the signal layer call in the SBUS Apps Task. The caller holds the
// apps mutex, which also guards the two flags.
#pragma once

#include "infrastructure/sbus/message_manager.h"

// Set from an error until the task has restarted the link.
extern bool ec_event;
extern bool fec_event;

void SBUS_ErrorCallback();
void FatalErrorCallback(sbus::FatalError error);

// A message was acknowledged, so the manager may have room for a frame that was held back.
void SBUS_TxReadyCallback();

// Copies a received frame into the queue of the task that handles it.
void RX_CB(SbusFrameId id, sbus::FrameBytes frame);

// Queues a frame with the message manager; false when that refuses it.
bool sil_sbus_transmit(SbusFrameId id, sbus::FrameBytes frame);
