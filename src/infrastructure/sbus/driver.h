// The serial driver: moves one message in each direction per transfer, and hands every finished
// transfer to the message manager. Only the manager calls it, with the apps mutex held or from its
// RTS interrupt handler.
#pragma once

#include "infrastructure/sbus/event_counter.h"
#include "infrastructure/sbus/link_message.h"

// The first call also maps the hardware and starts the driver's threads.
void drvr_reset();
void drvr_start();
void drvr_stop();

// A transfer starts at once when the link is idle, or when the TIP line rises after the one before.
// False when the driver is stopped, is exchanging words or already has a transfer waiting. The
// message must not change until the transfer is done.
bool drvr_start_tx(const SbusLinkMessage& message);
bool drvr_start_rx();

// These tell the manager whether a transfer ends on a word or in the timer thread, and the timer
// thread that it has one to complete.
extern std::atomic<bool> drvr_rtr_isr_active;
extern std::atomic<bool> drvr_timer_thread_active;
extern std::atomic<bool> drvr_timer_trig_trans_complete;

namespace sbus {

struct DriverDiagnostics {
    EventCounter wordTimeouts;
    EventCounter releaseTimeouts;
    EventCounter countsTooHigh;
    EventCounter unexpectedTipInterrupts;
};

const DriverDiagnostics& driverDiagnostics();

} // namespace sbus
