// The message manager: queues the frames to send, retransmits, keeps the link alive, and delivers
// received messages to their frame buffers. Unless a comment says otherwise, the caller holds the
// apps mutex.
#pragma once

#include "infrastructure/sbus/event_counter.h"
#include "infrastructure/sbus/word_exchange.h"

namespace sbus {

enum class FatalError : u8 { NotAcknowledged = 1, TipLineStuck = 2 };

// The bits of mm_get_state.
constexpr u16 kManagerInitialised = 1U << 0;
constexpr u16 kManagerStarted = 1U << 1;
constexpr u16 kPeriodicTxEnabled = 1U << 2;
constexpr u16 kNoSuchChannel = 0x8000;

struct ManagerDiagnostics {
    EventCounter framesTooLong;
    EventCounter dataRingFull;
    EventCounter actionRingFull;
    EventCounter startsRefused;
    EventCounter retransmissionsRefused;
    EventCounter receptionsRefused;
    EventCounter driverResets;
    EventCounter watchdogExpiries;
    EventCounter unacknowledged;
    EventCounter retransmissionsExhausted;
    EventCounter receivedBad;
    EventCounter receivedWrongLength;
    EventCounter receivedWrongIndex;
    EventCounter driverErrors;
};

// Any thread may read these.
const ManagerDiagnostics& managerDiagnostics();

} // namespace sbus

// The first call of mm_init also starts the threads of the manager and of the driver. mm_start
// empties both rings and sends the start message; frames are accepted once that is acknowledged.
void mm_init();
void mm_start();
void mm_stop();

// These queue a frame by its index in its message table, and return whether it was accepted. Its
// bytes are taken from the live buffer when its transfer starts.
bool mm_tx_action(u16 index);
bool mm_tx_data(u16 index);

// Whether the frame would be accepted now and is not waiting in its ring already, so that its live
// buffer may be overwritten.
bool mm_tx_ready(SbusFrameId id);

void mm_enable_periodic_tx();
void mm_disable_periodic_tx();
u16 mm_get_state(u8 channel);

// For the driver. It calls the first two with interrupts masked and without the mutex, and later
// mm_transfer_complete from one of its threads.
void mm_transfer_done(sbus::TransferStatus txStatus, sbus::TransferStatus rxStatus,
                      std::span<const u16> rxBuffer);
void mm_report_driver_error(sbus::FatalError error);
void mm_transfer_complete();

// For the manager's own threads. The first two run without the mutex.
void mm_rts_disarm();
bool mm_rts_isr();
void mm_periodic_step();
