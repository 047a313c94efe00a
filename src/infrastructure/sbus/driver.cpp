// A transfer begins when the driver pulls the TIP line low. The vehicle then clocks one word at a
// time and marks each with an edge of RTR, whose interrupt handler reads the word and loads the
// next. The driver lets go of TIP before its acknowledge word, and the link is free again when the
// vehicle has let go too. One countdown in clock ticks watches first each word, then that release.

#include "infrastructure/sbus/driver.h"

#include "infrastructure/sbus/apps_mutex.h"
#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/link_hardware.h"
#include "infrastructure/sbus/link_thread.h"
#include "infrastructure/sbus/message_manager.h"
#include "infrastructure/sbus/word_exchange.h"
#include "platform/interrupts.h"
#include "platform/system_page.h"

#include <utility>

using platform::InterruptGuard;
using sbus::TransferStatus;
using sbus::external::Mode;

std::atomic<bool> drvr_rtr_isr_active{false};
std::atomic<bool> drvr_timer_thread_active{false};
std::atomic<bool> drvr_timer_trig_trans_complete{false};

namespace {

constexpr auto kTipSettlingTime = 2us;
constexpr u32 kWordTimeoutMs = 5;
constexpr u32 kReleaseTimeoutMs = 100;

constexpr int kTimerThreadPriority = 60;
constexpr int kTipThreadPriority = 62;
constexpr int kRtrThreadPriority = 63;

enum class DriverState { Uninitialised, Reset, Running };
enum class TransferState { Idle, Exchanging, AwaitingRelease };

// Threads touch all of this with interrupts masked.
struct Driver {
    sbus::SerialPort port;
    sbus::HandshakeInput rtr{sbus::external::Line::Rtr};
    sbus::TipLine tip;

    DriverState state = DriverState::Uninitialised;
    TransferState transfer = TransferState::Idle;
    sbus::WordExchange exchange;
    Mode rtrEdge = Mode::RisingEdge;

    bool queued = false;
    const SbusLinkMessage* queuedMessage = nullptr;

    u32 ticksPerMillisecond = 1;
    u32 timeoutTicks = 0; // 0 while nothing is watched
};

Driver driver;
sbus::DriverDiagnostics diagnostics;

platform::ThreadId drvr_timer_thread_id = platform::kNoThread;
platform::ThreadId drvr_rtr_isr_thread_id = platform::kNoThread;
platform::ThreadId drvr_tip_isr_thread_id = platform::kNoThread;

bool isIn(TransferState state) {
    return driver.state == DriverState::Running && driver.transfer == state;
}

// The extra tick makes up for the one that has already begun.
void startTimeout(u32 milliseconds) {
    driver.timeoutTicks = milliseconds * driver.ticksPerMillisecond + 1;
}

void releaseLines() {
    driver.rtr.disarm();
    driver.tip.disarm();
    driver.tip.release();
}

// A transfer starts in two masked halves, with time for the vehicle to see TIP between them.
void claimLink(const SbusLinkMessage* message) {
    driver.transfer = TransferState::Exchanging;
    driver.timeoutTicks = 0;
    driver.exchange.begin(message);
    driver.tip.driveLow();
}

void sendDummyWord() {
    platform::spinFor(kTipSettlingTime);
    const InterruptGuard masked;
    driver.rtrEdge = Mode::RisingEdge;
    driver.rtr.arm(driver.rtrEdge);
    driver.port.stop();
    driver.port.start();
    startTimeout(kWordTimeoutMs);
    driver.port.write(0);
}

bool startTransfer(const SbusLinkMessage* message) {
    {
        const InterruptGuard masked;
        if (isIn(TransferState::AwaitingRelease) && !driver.queued) {
            driver.queued = true;
            driver.queuedMessage = message;
            return true;
        }
        if (!isIn(TransferState::Idle)) {
            return false;
        }
        claimLink(message);
    }
    sendDummyWord();
    return true;
}

void endExchange(TransferStatus rxStatus) {
    if (driver.exchange.peerCountTooHigh()) {
        diagnostics.countsTooHigh.count();
    }
    mm_transfer_done(driver.exchange.txStatus(), rxStatus, driver.exchange.received());
    driver.rtr.disarm();
    driver.transfer = TransferState::AwaitingRelease;
    driver.queued = false;
    startTimeout(kReleaseTimeoutMs);
    driver.tip.arm();
}

// True when it has claimed the link for the queued transfer, whose dummy word is then due.
bool onLineReleased() {
    driver.tip.disarm();
    if (std::exchange(driver.queued, false)) {
        claimLink(driver.queuedMessage);
        return true;
    }
    driver.transfer = TransferState::Idle;
    driver.timeoutTicks = 0;
    return false;
}

void drvr_rtr_exchange() {
    if (!isIn(TransferState::Exchanging)) {
        return;
    }
    const auto step = driver.exchange.receive(driver.port.read());
    if (step == sbus::WordExchange::Step::Finished) {
        endExchange(driver.exchange.rxStatus());
        return;
    }
    startTimeout(kWordTimeoutMs);
    driver.rtrEdge = driver.rtrEdge == Mode::RisingEdge ? Mode::FallingEdge : Mode::RisingEdge;
    driver.rtr.arm(driver.rtrEdge);
    if (step == sbus::WordExchange::Step::Acknowledge) {
        driver.tip.release();
    }
    driver.port.write(driver.exchange.nextWord());
}

// Like onLineReleased, these two return whether a dummy word is due.
bool drvr_timeout() {
    const InterruptGuard masked;
    // A word or the release may have come since the countdown ran out, and started it again.
    if (driver.timeoutTicks != 0) {
        return false;
    }
    if (isIn(TransferState::Exchanging)) {
        diagnostics.wordTimeouts.count();
        endExchange(TransferStatus::Bad);
        driver.tip.release();
    } else if (isIn(TransferState::AwaitingRelease)) {
        diagnostics.releaseTimeouts.count();
        if (driver.tip.isHigh()) {
            return onLineReleased();
        }
        drvr_stop();
        mm_report_driver_error(sbus::FatalError::TipLineStuck);
        driver.transfer = TransferState::Idle;
    }
    return false;
}

bool drvr_tip() {
    const InterruptGuard masked;
    if (!driver.tip.roseWhileArmed()) {
        return false;
    }
    if (isIn(TransferState::AwaitingRelease)) {
        return onLineReleased();
    }
    if (driver.state == DriverState::Running) {
        diagnostics.unexpectedTipInterrupts.count();
    }
    driver.tip.disarm();
    return false;
}

bool drvr_rtr_isr() {
    const InterruptGuard masked;
    driver.rtr.disable();
    if (!driver.rtr.armed()) {
        return false;
    }
    drvr_rtr_isr_active = true;
    drvr_rtr_exchange();
    drvr_rtr_isr_active = false;
    return driver.transfer == TransferState::AwaitingRelease;
}

bool drvr_timer_isr() {
    if (driver.timeoutTicks == 0) {
        return false;
    }
    return --driver.timeoutTicks == 0;
}

void completeTransfer() {
    const sbus::AppsLock lock;
    mm_transfer_complete();
}

void drvr_timer_thread(void* /*argument*/) {
    platform::acquireIoPrivilege();
    const auto interrupt =
        platform::attachInterrupt(platform::systemClock().interruptLine, drvr_timer_isr);
    for (;;) {
        platform::waitForInterrupt();
        drvr_timer_thread_active = true;
        if (drvr_timeout()) {
            sendDummyWord();
        }
        if (drvr_timer_trig_trans_complete) {
            completeTransfer();
            drvr_timer_trig_trans_complete = false;
        }
        platform::unmaskInterrupt(interrupt);
        drvr_timer_thread_active = false;
    }
}

void drvr_rtr_isr_thread(void* /*argument*/) {
    platform::acquireIoPrivilege();
    const auto interrupt = platform::attachInterrupt(sbus::kRtrInterrupt, drvr_rtr_isr);
    uart_text_print(interrupt == platform::kNoInterrupt ? "sbus drvr rtr InterruptAttach FAILED\n"
                                                        : "sb drvr rtr Int Attach OK\n");
    for (;;) {
        platform::waitForInterrupt();
        completeTransfer();
        platform::unmaskInterrupt(interrupt);
    }
}

void drvr_tip_isr_thread(void* /*argument*/) {
    platform::acquireIoPrivilege();
    const auto interrupt = platform::attachInterruptEvent(sbus::kTipInterrupt);
    uart_text_print(interrupt == platform::kNoInterrupt ? "sbus drvr tip InterruptAttach FAILED\n"
                                                        : "sb drvr tip Int Attach OK\n");
    for (;;) {
        platform::waitForInterrupt();
        if (drvr_tip()) {
            sendDummyWord();
        }
        driver.tip.clearStatus();
        platform::unmaskInterrupt(interrupt);
    }
}

constexpr sbus::LinkThread kTimerThread{"drvr_timer_thread", drvr_timer_thread,
                                        "sbus drvr timer_thread create FAILED\n",
                                        "sbus drvr_timer_thread_id =%d\n"};
constexpr sbus::LinkThread kRtrThread{"drvr_rtr_isr_thread", drvr_rtr_isr_thread,
                                      "sbus drvr rtr_isr_thread create FAILED\n",
                                      "sb drvr_rtr_isr_thread_id =%d\n"};
constexpr sbus::LinkThread kTipThread{"drvr_tip_isr_thread", drvr_tip_isr_thread,
                                      "sbus drvr tip_isr_thread create FAILED\n",
                                      "sb drvr_tip_isr_thread_id =%d\n"};

void drvr_init() {
    platform::acquireIoPrivilege();
    uart_text_print(platform::calibrateSpin() ? "sbus drvr nanospin cal OK\n"
                                              : "sbus drvr nanospin cal FAILED\n");
    driver.ticksPerMillisecond = static_cast<u32>(1ms / platform::systemClock().tickPeriod);
    driver.port.map();
    driver.rtr.map();
    driver.tip.map();
    sbus::startLinkThread(kTimerThread, kTimerThreadPriority, drvr_timer_thread_id);
    sbus::startLinkThread(kRtrThread, kRtrThreadPriority, drvr_rtr_isr_thread_id);
    sbus::startLinkThread(kTipThread, kTipThreadPriority, drvr_tip_isr_thread_id);
}

} // namespace

void drvr_reset() {
    if (driver.state == DriverState::Uninitialised) {
        drvr_init();
    }
    const InterruptGuard masked;
    driver.port.start();
    releaseLines();
    driver.state = DriverState::Reset;
}

void drvr_start() {
    const InterruptGuard masked;
    if (driver.state != DriverState::Reset) {
        return;
    }
    driver.transfer = TransferState::Idle;
    driver.state = DriverState::Running;
    driver.port.start();
    driver.queued = false;
}

void drvr_stop() {
    const InterruptGuard masked;
    if (driver.state == DriverState::Uninitialised) {
        return;
    }
    driver.port.stop();
    releaseLines();
    driver.state = DriverState::Reset;
    driver.queued = false;
    driver.timeoutTicks = 0;
}

bool drvr_start_tx(const SbusLinkMessage& message) { return startTransfer(&message); }

bool drvr_start_rx() { return startTransfer(nullptr); }

const sbus::DriverDiagnostics& sbus::driverDiagnostics() { return diagnostics; }
