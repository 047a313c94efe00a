/*
 * Runs the logic task: it waits for events, empties the message queue, serves the expired timers
 * and then runs any re-evaluation that was requested. Frames go to their handlers, while the
 * startup message starts the periodic ticks. After each message the gate checks whether the
 * initial state and the graphics are both there, and then brings the cluster up once. A second
 * task initialises the graphics.
 */
#include "hmi_logic/core/logic_task.h"

#include "display/hmi_view/cluster/startup.h"
#include "hmi_logic/core/charts.h"
#include "hmi_logic/core/frames/dispatch.h"
#include "hmi_logic/core/fuel/fuel_chart.h"
#include "hmi_logic/core/initial_push.h"
#include "hmi_logic/core/initial_state.h"
#include "hmi_logic/core/part_numbers.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/core/trip/trip_chart.h"
#include "hmi_logic/features/end_of_line/test_layer.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/warnings/warning_display_chart.h"
#include "infrastructure/sbus/logic_queue.h"
#include "infrastructure/sbus/send.h"
#include "platform/os.h"

namespace {

// os_message_queue_get writes straight into this structure, so it must have room for the largest
// message the system can deliver.
static_assert(sizeof(HmiLogicQueueMsg) >= kOsMaxMessageSize);

OsId HmiLogicTaskId = kOsInvalidId;
OsId HmiGfxInitTaskId = kOsInvalidId;
u8 u8StartupGoReceived = 0;
bool initialValuesPushed = false;

struct OneShotTimer {
    HmiTimerSlot slot;
    void (*expired)();
};

// In the order in which they are served.
constexpr OneShotTimer kOneShotTimers[] = {
    {HmiTimerSlot::FuelReset, HmiFuelTimerExpired},
    {HmiTimerSlot::TripReset, HmiTripTimerExpired},
    {HmiTimerSlot::Settings0, [] { hmi_settings_model_os_timer_event(0); }},
    {HmiTimerSlot::Settings1, [] { hmi_settings_model_os_timer_event(1); }},
    {HmiTimerSlot::Settings3, [] { hmi_settings_model_os_timer_event(3); }},
    {HmiTimerSlot::Settings2, [] { hmi_settings_model_os_timer_event(2); }},
    {HmiTimerSlot::EngineeringTest, hmi_etm_velk_model_os_timer_expired},
};

// A repeated message is ignored, so the vehicle is told once and the two ticks are not started
// again.
void takeStartupGo() {
    if (u8StartupGoReceived == 0) {
        u8StartupGoReceived = 1;
        sbus::send(Signal::InitData, sbus::kInitGraphicsReady);
        HmiTimerStartPeriodic(HmiTimerSlot::WarningTick, kWarningTickMs);
        HmiTimerStartPeriodic(HmiTimerSlot::TimeoutTick, kTimeoutTickMs);
    }
}

void takeMessage(const HmiLogicQueueMsg& message) {
    switch (message.type) {
    case HmiLogicMessageType::ReceivedFrame:
        dispatchFrame(message.frameId(), message.frame());
        break;
    case HmiLogicMessageType::WelcomeMark:
        hmi_system_model_event(SystemEvent::IntroFinished);
        break;
    case HmiLogicMessageType::StartupGo: takeStartupGo(); break;
    }
}

// The cluster comes up once the vehicle's state and the graphics are both there, in either order.
void checkGate() {
    // Runs after the message has been handled, so the frame that completes the set is itself still
    // handled with the gate closed.
    if (!initialStateComplete() && HmiSysInitAllReceived()) {
        u8SysInitDataComplete = 1;
    }
    if (initialStateComplete() && u8StartupGoReceived != 0 && !initialValuesPushed) {
        initialValuesPushed = true;
        HmiPushInitialValues();
    }
}

void drainQueue() {
    HmiLogicQueueMsg message;
    // One queue event may stand for several messages, so the loop goes on until the queue is
    // empty. The gate is checked each time, so messages behind the completing one already find the
    // cluster up.
    while (os_message_queue_get(ulHmiLogicQueueID, &message)) {
        takeMessage(message);
        checkGate();
    }
}

// Several timers may have expired in one wait, so each bit is tested by itself. A warning tick
// asks for a re-evaluation only if it reports a change of interest, a one-shot timer does so every
// time.
void serveTimers(u32 events) {
    const auto expired = [events](HmiTimerSlot slot) {
        return (events & timerEventBit(slot)) != 0;
    };
    if (expired(HmiTimerSlot::TimeoutTick)) {
        HmiTimeoutTick();
    }
    if (expired(HmiTimerSlot::WarningTick) && hmi_warnings_velk_model_tick()) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
    for (const OneShotTimer& timer : kOneShotTimers) {
        if (expired(timer.slot)) {
            timer.expired();
            hmi_system_model_event(SystemEvent::Reevaluate);
        }
    }
}

// The queue comes first, so that a timer's work sees every frame that had arrived.
void HmiLogicTaskStep() {
    const u32 events = os_event_wait(HmiLogicTaskId);
    if ((events & kOsQueueEvent) != 0) {
        drainQueue();
    }
    serveTimers(events);
    hmi_system_model_run_requested_reevaluate();
}

// The task has nothing left to do after the initialisation but must not return, so it waits for
// events for good.
[[noreturn]] void HmiGfxInitTaskEntry() {
    HmiGfxInit();
    for (;;) {
        os_event_wait(HmiGfxInitTaskId);
    }
}

void HmiGfxInitTaskStart() {
    HmiGfxInitTaskId = os_task_create(kOsTaskStackSize, kOsTaskPriority, HmiGfxInitTaskEntry, 0);
    if (HmiGfxInitTaskId != kOsInvalidId) {
        os_task_name_set(HmiGfxInitTaskId, "HMI Gfx Init Task");
        os_task_start(HmiGfxInitTaskId);
    }
}

[[noreturn]] void HmiLogicTaskEntry() {
    // Needs the task's id, which HmiLogicTaskStart has stored before it lets the task run.
    HmiTimersCreate(HmiLogicTaskId);
    HmiEol_CreateLayer();
    HmiGfxInitTaskStart();
    for (;;) {
        HmiLogicTaskStep();
    }
}

} // namespace

// The order matters: the charts are ready before a task can send them events, and the queue needs
// the id of the task that it wakes. The task is started only once its queue exists, since its loop
// reads from it.
void HmiLogicTaskStart() {
    HmiReadPartNumbers();
    initializeCharts();
    HmiLogicTaskId = os_task_create(kOsTaskStackSize, kOsTaskPriority, HmiLogicTaskEntry, 0);
    if (HmiLogicTaskId == kOsInvalidId) {
        return;
    }
    ulHmiLogicQueueID = os_message_queue_create(kHmiLogicQueueName, HmiLogicTaskId, kOsQueueDepth,
                                                kOsQueueWordSize);
    os_task_name_set(HmiLogicTaskId, "HMI Logic Task");
    if (ulHmiLogicQueueID != kOsInvalidId) {
        os_task_start(HmiLogicTaskId);
    }
}
