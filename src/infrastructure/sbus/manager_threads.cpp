/*
 * Runs the manager's periodic work and holds its RTS interrupt, on two threads that mm_thread_init
 * starts. The periodic thread takes the apps mutex for each step, while the RTS handler runs
 * without it and claims a transfer directly.
 */
#include "infrastructure/sbus/manager_threads.h"

#include "infrastructure/sbus/apps_mutex.h"
#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/link_callbacks.h"
#include "infrastructure/sbus/link_registers.h"
#include "infrastructure/sbus/link_thread.h"
#include "infrastructure/sbus/message_manager.h"
#include "platform/clock.h"
#include "platform/interrupts.h"

namespace {

constexpr auto kFirstStepDelay = 1ms;
constexpr auto kStepPeriod = 8ms;
constexpr int kRtsThreadPriority = 61;

platform::ThreadId mm_prdc_thread_id = platform::kNoThread;
platform::ThreadId mm_rts_isr_thread_id = platform::kNoThread;

void mm_periodic_thread(void* /*argument*/) {
    platform::acquireIoPrivilege();
    platform::PulseTimer timer;
    timer.start(kFirstStepDelay);
    while (timer.wait()) {
        // Restarted before the step, so the time spent on the mutex and the step is not added to
        // the period.
        timer.start(kStepPeriod);
        const sbus::AppsLock lock;
        // While a link restart is pending the step is skipped, or it could start transfers on a
        // link about to be reset.
        if (!fec_event && !ec_event) {
            mm_periodic_step();
        }
    }
}

void mm_rts_isr_thread(void* /*argument*/) {
    platform::acquireIoPrivilege();
    mm_rts_disarm();
    const auto interrupt = platform::attachInterrupt(sbus::kRtsInterrupt, mm_rts_isr);
    uart_text_print(interrupt == platform::kNoInterrupt ? "sbus mm rts InterruptAttach FAILED\n"
                                                        : "sbus mm rts Int Attach OK\n");
    for (;;) {
        // mm_rts_isr does the work; this loop keeps the thread alive and unmasks the interrupt
        // after each wake.
        platform::waitForInterrupt();
        platform::unmaskInterrupt(interrupt);
    }
}

constexpr sbus::LinkThread kPeriodicThread{"mm_periodic_thread", mm_periodic_thread,
                                           "sbus mm periodic_thread create FAILED\n",
                                           "sbus    mm_prdc_thread_id =%d\n"};
constexpr sbus::LinkThread kRtsThread{"mm_rts_isr_thread", mm_rts_isr_thread,
                                      "sbus mm rts_isr_thread create FAILED\n",
                                      "sbus mm_rts_isr_thread_id =%d\n"};

} // namespace

void mm_thread_init() {
    platform::acquireIoPrivilege();
    uart_text_print("\n");
    sbus::startLinkThread(kPeriodicThread, platform::currentPriority(), mm_prdc_thread_id);
    sbus::startLinkThread(kRtsThread, kRtsThreadPriority, mm_rts_isr_thread_id);
}
