// One transfer runs at a time. A frame stays in its ring until it has been acknowledged or given
// up, so trouble is met in three stages: a message that is not acknowledged is retransmitted; a
// transfer that hangs, or that the driver refuses, leads to a back-off and a driver reset, after
// which the same frame is tried afresh; and when the retransmissions run out, or the TIP line is
// stuck, the SBUS Apps Task is asked to restart the whole link.
//
// The apps mutex keeps the threads apart. The RTS handler cannot take it, so whatever that handler
// reads or writes is changed with interrupts masked as well.

#include "infrastructure/sbus/message_manager.h"

#include "infrastructure/sbus/driver.h"
#include "infrastructure/sbus/link_callbacks.h"
#include "infrastructure/sbus/link_hardware.h"
#include "infrastructure/sbus/manager_threads.h"
#include "infrastructure/sbus/message_tables.h"
#include "infrastructure/sbus/ring.h"
#include "infrastructure/sbus/signal_layer.h"
#include "platform/interrupts.h"

using platform::InterruptGuard;
using sbus::EventCounter;
using sbus::MessageType;
using sbus::TransferStatus;

namespace {

constexpr std::size_t kRingCapacity = 10;
constexpr int kMaxRetransmissions = 4;
constexpr std::size_t kSentDataFrameCount = 2;
constexpr u8 kLinkChannel = 1;

// In periodic steps.
constexpr int kWatchdogSteps = 6;
// The reset comes on the third step after a back-off begins: two steps count 2 down to 0, and the
// next one finds 0.
constexpr int kBackOffSteps = 2;
constexpr int kKeepAliveSteps = 10;

using FrameRing = sbus::Ring<const sbus_msg_entry_t*, kRingCapacity>;

// mm_transfer_done overwrites the first three fields for each transfer, but a driver error stays
// until mm_start clears the result.
struct TransferResult {
    TransferStatus tx = TransferStatus::None;
    TransferStatus rx = TransferStatus::None;
    std::span<const u16> received;
    std::optional<sbus::FatalError> driverError;
};

struct Manager {
    // Shared with the interrupt handlers.
    sbus::HandshakeInput rts{sbus::external::Line::Rts};
    u16 state = 0;
    // Claims both the link and the message buffer. mm_rx_start sets it from the RTS handler, which
    // is why it is changed with interrupts masked.
    bool busy = false;
    bool backingOff = false;
    int backOffCountdown = 0;
    int watchdog = 0;
    TransferResult result;

    // Under the apps mutex alone.
    FrameRing actionRing;
    FrameRing dataRing;
    SbusLinkMessage message{};
    int retransmissions = 0;
    bool startPending = false;
    int keepAliveCountdown = 0;
    std::array<u16, kSentDataFrameCount> repeatCountdowns{};
};

Manager manager;
sbus::ManagerDiagnostics diagnostics;

bool hasState(u16 bits) { return (manager.state & bits) == bits; }
bool isStarted() { return hasState(sbus::kManagerInitialised | sbus::kManagerStarted); }
bool acceptsFrames() { return isStarted() && !manager.startPending; }

void changeState(u16 set, u16 clear) {
    const InterruptGuard masked;
    manager.state = static_cast<u16>((manager.state | set) & ~clear);
}

FrameRing& ringOf(SbusFrameId id) {
    return sbus::isDataFrame(id) ? manager.dataRing : manager.actionRing;
}

void armRts() {
    const InterruptGuard masked;
    manager.rts.arm(sbus::external::Mode::EitherEdge);
}

void restartWatchdog() {
    const InterruptGuard masked;
    manager.watchdog = kWatchdogSteps;
}

// Whoever gets true owns the next transfer and the message buffer.
bool claimTransfer() {
    const InterruptGuard masked;
    if (manager.busy || manager.backingOff) {
        return false;
    }
    manager.busy = true;
    restartWatchdog();
    return true;
}

void releaseTransfer() {
    const InterruptGuard masked;
    manager.busy = false;
    manager.watchdog = 0;
}

// The ring is left alone, so the frame waits there to be built and sent again after the reset.
// Releasing the claim does not open the link, because backingOff makes claimTransfer refuse until
// then.
void backOff(EventCounter& reason) {
    const InterruptGuard masked;
    reason.count();
    drvr_stop();
    manager.backingOff = true;
    manager.backOffCountdown = kBackOffSteps;
    releaseTransfer();
}

void mm_tx_start() {
    // Action frames go first: a data frame starts once no action frame is waiting.
    const FrameRing& ring = manager.actionRing.empty() ? manager.dataRing : manager.actionRing;
    // The ring is checked first, because a claim taken with nothing to send would keep the link
    // busy until the watchdog expired.
    if (ring.empty() || !claimTransfer()) {
        return;
    }
    sbus::buildMessage(ring.oldest()->id, ring.oldest()->frame, manager.message);
    manager.retransmissions = 0;
    if (!drvr_start_tx(manager.message)) {
        backOff(diagnostics.startsRefused);
    }
}

void mm_rx_start() {
    // A failed claim ends the chain quietly, as another transfer is running or a back-off is on; a
    // refusal by the driver after the claim leads to a back-off.
    if (isStarted() && claimTransfer() && !drvr_start_rx()) {
        backOff(diagnostics.receptionsRefused);
    }
}

// The caller has claimed the transfer. After a refusal the next periodic step tries again.
void sendLinkControl() {
    manager.message = manager.startPending ? sbus::kStartMessage : sbus::kKeepAliveMessage;
    manager.retransmissions = 0;
    if (!drvr_start_tx(manager.message)) {
        // Zero makes the next stepKeepAlive claim and send again, still with the start message
        // while startPending is set.
        manager.keepAliveCountdown = 0;
        releaseTransfer();
    }
}

bool queueFrame(std::span<const sbus_msg_entry_t> table, u16 index, EventCounter& ringFull) {
    if (!acceptsFrames() || index >= table.size() || table[index].frame.empty()) {
        return false;
    }
    const sbus_msg_entry_t& entry = table[index];
    if (entry.frame.size() >= sbus::kFrameLengthLimit) {
        diagnostics.framesTooLong.count();
        return false;
    }
    if (!ringOf(entry.id).push(&entry)) {
        ringFull.count();
        return false;
    }
    mm_tx_start();
    return true;
}

void deliver(std::span<const u16> message) {
    const MessageType type = sbus::typeOf(message);
    if (type != MessageType::Action && type != MessageType::Data) {
        return;
    }
    const auto table = type == MessageType::Action ? sbus_rx_action_msgs : sbus_rx_data_msgs;
    // The low byte counts from 1, so 1 means table[0], and 0 is refused before the subtraction
    // below could wrap.
    const std::size_t number = sbus::lowByte(message[sbus::kHeaderWord]);
    if (number == 0 || number > table.size()) {
        diagnostics.receivedWrongIndex.count();
        return;
    }
    const sbus_msg_entry_t& entry = table[number - 1];
    // A 5-byte frame must arrive with a count of 8: two header bytes, five of payload and one of
    // padding. The check comes before the copy, whose length is taken from the entry and not from
    // the message.
    if (message[sbus::kCountWord] != sbus::countFor(entry.frame.size())) {
        diagnostics.receivedWrongLength.count();
        return;
    }
    sbus::copyPayload(message, entry.frame);
    nw_sil_rx_frame_callback(entry);
}

// After a message's last attempt. False when its ring is empty, which stops the link.
bool mm_tx_complete(TransferStatus status) {
    const MessageType type = sbus::typeOf(manager.message);
    if (type == MessageType::LinkControl) {
        return true;
    }
    FrameRing& ring = type == MessageType::Action ? manager.actionRing : manager.dataRing;
    if (ring.empty()) {
        mm_stop();
        SBUS_ErrorCallback();
        return false;
    }
    nw_sil_tx_confirmation(*ring.oldest(), status == TransferStatus::Good);
    ring.dropOldest();
    return true;
}

void startNextTransfer() {
    // The release must come first, or mm_tx_start could not claim the link for the next frame. RTS
    // is armed whether or not a frame has started; if one has, mm_rx_start finds the link busy and
    // ignores the edge.
    releaseTransfer();
    mm_tx_start();
    armRts();
}

void onAcknowledged() {
    if (!mm_tx_complete(TransferStatus::Good)) {
        return;
    }
    startNextTransfer();
    // Cleared before the callback, so that frames queued from there are accepted after the start
    // message too.
    manager.startPending = false;
    manager.keepAliveCountdown = kKeepAliveSteps;
    SBUS_TxReadyCallback();
}

void onNotAcknowledged() {
    diagnostics.unacknowledged.count();
    // With a limit of 4 a message is sent at most five times before it is given up, unless a
    // back-off starts the count again.
    if (manager.retransmissions < kMaxRetransmissions) {
        ++manager.retransmissions;
        restartWatchdog();
        // The message is sent as built, so later changes to the frame's live buffer are not in it.
        // The claim is kept throughout.
        if (!drvr_start_tx(manager.message)) {
            backOff(diagnostics.retransmissionsRefused);
        }
        return;
    }
    diagnostics.retransmissionsExhausted.count();
    // Reports a failed frame and drops it, so that mm_tx_start below goes on to the next one.
    mm_tx_complete(TransferStatus::Bad);
    releaseTransfer();
    FatalErrorCallback(sbus::FatalError::NotAcknowledged);
    mm_tx_start();
}

// These two return false when the periodic step ends with them.
bool stepBackOff() {
    {
        const InterruptGuard masked;
        if (!manager.backingOff) {
            return true;
        }
        if (manager.backOffCountdown > 0) {
            --manager.backOffCountdown;
            return false;
        }
        drvr_reset();
        drvr_start();
        manager.backingOff = false;
    }
    diagnostics.driverResets.count();
    mm_tx_start();
    // If no waiting frame claimed the link just now, zero lets stepKeepAlive send in this same
    // step; while the start is still pending, that repeats the start message.
    manager.keepAliveCountdown = 0;
    return true;
}

bool stepWatchdog() {
    const InterruptGuard masked;
    // A claim sets 6, so the seventh step without a result expires: 6 to 1 count down and 0
    // triggers. The decrement then leaves -1, which backOff puts back to 0 through
    // releaseTransfer.
    if (manager.busy && manager.watchdog-- == 0) {
        backOff(diagnostics.watchdogExpiries);
        return false;
    }
    return true;
}

void stepKeepAlive() {
    // After an acknowledgement ten steps count down and the eleventh sends. The count then stays
    // at 0, so a refused claim is tried again on the next step.
    if (manager.keepAliveCountdown > 0) {
        --manager.keepAliveCountdown;
    } else if (claimTransfer()) {
        sendLinkControl();
    }
}

void stepRepeatedFrames() {
    for (u16 index = kSentDataFrameCount; index-- > 0;) {
        const u16 period = sbus_tx_data_msgs[index].repeatPeriod;
        u16& countdown = manager.repeatCountdowns[index];
        if (countdown > 0) {
            --countdown;
        } else if (period > 0 && mm_tx_data(index)) {
            // A period of 4 queues the frame every fifth step: four count down and the next one
            // queues. If mm_tx_data refuses, the count stays at 0 and the next step tries again.
            countdown = period;
        }
    }
}

void wakeTimerThreadIfItEndsTheTransfer() {
    if (!drvr_rtr_isr_active && drvr_timer_thread_active) {
        drvr_timer_trig_trans_complete = true;
    }
}

} // namespace

void mm_init() {
    if (!hasState(sbus::kManagerInitialised)) {
        manager.rts.map();
        mm_thread_init();
    }
    changeState(sbus::kManagerInitialised, sbus::kManagerStarted | sbus::kPeriodicTxEnabled);
    drvr_reset();
}

void mm_start() {
    if (!hasState(sbus::kManagerInitialised)) {
        return;
    }
    {
        const InterruptGuard masked;
        drvr_start();
        manager.result = {};
        manager.actionRing.clear();
        manager.dataRing.clear();
        manager.backingOff = false;
        manager.startPending = true;
        manager.keepAliveCountdown = kKeepAliveSteps;
        // Drops a claim left from before a restart; the new claim then succeeds, since backingOff
        // is already false and the RTS handler is masked.
        releaseTransfer();
        claimTransfer();
        armRts();
    }
    sendLinkControl();
    // Set last, so mm_rx_start ignores RTS edges until now. The apps mutex holds
    // mm_transfer_complete back meanwhile, which would otherwise discard the start message's
    // result.
    changeState(sbus::kManagerStarted, 0);
}

// The rings and a claim are left as they are; mm_start clears them.
void mm_stop() {
    const InterruptGuard masked;
    manager.rts.disarm();
    drvr_stop();
    changeState(0, sbus::kManagerStarted | sbus::kPeriodicTxEnabled);
}

bool mm_tx_action(u16 index) {
    return queueFrame(sbus_tx_action_msgs, index, diagnostics.actionRingFull);
}

bool mm_tx_data(u16 index) {
    return queueFrame(sbus_tx_data_msgs, index, diagnostics.dataRingFull);
}

bool mm_tx_ready(SbusFrameId id) {
    const FrameRing& ring = ringOf(id);
    return acceptsFrames() && !ring.full() && !ring.contains(nw_sil_frame_extent_by_id(id));
}

void mm_enable_periodic_tx() {
    if (isStarted()) {
        changeState(sbus::kPeriodicTxEnabled, 0);
        // Zero makes both repeated frames due on the next step.
        manager.repeatCountdowns = {};
    }
}

void mm_disable_periodic_tx() { changeState(0, sbus::kPeriodicTxEnabled); }

u16 mm_get_state(u8 channel) {
    return channel == kLinkChannel ? manager.state : sbus::kNoSuchChannel;
}

void mm_transfer_done(TransferStatus txStatus, TransferStatus rxStatus,
                      std::span<const u16> rxBuffer) {
    // Keeps RTS edges from starting a reception before this result has been handled;
    // startNextTransfer arms the line again.
    manager.rts.disarm();
    manager.result.tx = txStatus;
    manager.result.rx = rxStatus;
    manager.result.received = rxBuffer;
    wakeTimerThreadIfItEndsTheTransfer();
}

void mm_report_driver_error(sbus::FatalError error) {
    diagnostics.driverErrors.count();
    manager.result.driverError = error;
    wakeTimerThreadIfItEndsTheTransfer();
}

void mm_transfer_complete() {
    if (!isStarted()) {
        return;
    }
    // Copied as a whole under the mask, since the driver writes the fields without the mutex.
    const TransferResult result = [] {
        const InterruptGuard masked;
        return manager.result;
    }();
    if (result.driverError) {
        mm_stop();
        FatalErrorCallback(*result.driverError);
        return;
    }

    // Delivered before the next transfer starts, because the received span still refers to the
    // buffer the driver handed over.
    if (result.rx == TransferStatus::Good) {
        deliver(result.received);
    } else if (result.rx == TransferStatus::Bad) {
        diagnostics.receivedBad.count();
    }

    switch (result.tx) {
    case TransferStatus::Good: onAcknowledged(); break;
    case TransferStatus::Bad: onNotAcknowledged(); break;
    // None means nothing was sent, so no frame is confirmed and the next one may start.
    case TransferStatus::None: startNextTransfer(); break;
    }
}

void mm_rts_disarm() {
    const InterruptGuard masked;
    manager.rts.disarm();
}

bool mm_rts_isr() {
    manager.rts.clearRequest();
    if (manager.rts.armed()) {
        mm_rx_start();
    }
    return false;
}

void mm_periodic_step() {
    if (!isStarted() || !stepBackOff() || !stepWatchdog()) {
        return;
    }
    stepKeepAlive();
    if (!manager.startPending && hasState(sbus::kPeriodicTxEnabled)) {
        stepRepeatedFrames();
    }
}

const sbus::ManagerDiagnostics& sbus::managerDiagnostics() { return diagnostics; }
