#include "infrastructure/sbus/apps_task.h"

#include "infrastructure/sbus/apps_mutex.h"
#include "infrastructure/sbus/apps_queue.h"
#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/frame_dump.h"
#include "infrastructure/sbus/link_callbacks.h"
#include "infrastructure/sbus/part_number_reply.h"
#include "infrastructure/sbus/power_on_reply.h"
#include "infrastructure/sbus/signal_layer.h"
#include "infrastructure/sbus/signals.h"
#include "infrastructure/sbus/supplier_services.h"
#include "infrastructure/sbus/transmit_path.h"
#include "platform/threads.h"

#include <atomic>
#include <cstdio>

bool ec_event = false;
bool fec_event = false;

namespace {

using Type = SbusAppsMessageType;

OsId sbus_apps_ThreadID = kOsInvalidId;
std::atomic<u32> ec_cntr{0};
std::atomic<u32> fec_cntr{0};

// Frames that were waiting are dropped: after an outage their commands may no longer be wanted.
void restartLinkAfterError() {
    const sbus::AppsLock lock;
    if (!ec_event && !fec_event) {
        return;
    }
    sbus::dropHeldFrames();
    mm_init();
    mm_start();
    ec_event = false;
    fec_event = false;
}

void transmit(SbusFrameId id, sbus::FrameBytes frame) {
    sbus_apps_SendLocked(id, frame);
    if (id == SBUS_INIT_DATA &&
        nw_sil_read_signal(frame, Signal::InitData) == sbus::kInitGraphicsReady) {
        sbus::sendPartNumbers();
    }
}

void handle(const SbusAppsQueueMsg& message) {
    switch (message.type) {
    case Type::Transmit: transmit(message.frameId(), message.frame()); break;
    case Type::TxReady: sbus::sendHeldFrames(); break;
    case Type::FatalError:
        std::printf("sbus_apps_drain_msg_queue: FatalErrorCallback Id = 0x%x, Count = %u\n",
                    message.value, fec_cntr.load());
        restartLinkAfterError();
        break;
    case Type::LinkError:
        uart_value_print("sbus_apps_drain_msg_queue: ErrorCallback  Count = %d\n", message.value);
        restartLinkAfterError();
        break;
    case Type::PowerOnStateRequest: sbus::answerPowerOnRequest(message.frame()); break;
    case Type::PartNumberRequest: sbus::sendPartNumbers(); break;
    case Type::ServicesCommand: sbus::answerServicesCommand(message.frame()); break;
    case Type::DebugPrintSelection:
        if (!uart_printf_select(message.frameId(), message.frame())) {
            uart_value_print("sbus_apps_drain_msg_queue, Unrecognized Msg[2] = 0x%x\n",
                             message.value);
        }
        break;
    case Type::ReceivedFrameCopy: uart_printf_rx_msg(message.frameId(), message.frame()); break;
    default:
        uart_value_print("sbus_apps_drain_msg_queue, Unrecognized Msg[0] = %d\n",
                         static_cast<u32>(message.type));
        break;
    }
}

void sbus_apps_Main() {
    platform::acquireIoPrivilege();
    sbus::preparePartNumberReply();
    sbus::readMemoryTestResults();
    sbus::mapPowerOnLine();

    SbusAppsQueueMsg message;
    for (;;) {
        const u32 events = os_event_wait(sbus_apps_ThreadID);
        if ((events & kOsQueueEvent) == 0) {
            uart_value_print("sbus_apps_Main, Event Not Found = %d\n", events);
            continue;
        }
        while (os_message_queue_get(sbus_apps_QueueID, &message)) {
            handle(message);
        }
        // An error's message is lost when it meets a full queue, but its flag is not.
        restartLinkAfterError();
    }
}

// Returns the line that says what failed, or null.
const char* setUpTask() {
    sbus_apps_ThreadID = os_task_create(kOsTaskStackSize, kOsTaskPriority, sbus_apps_Main, 0);
    if (sbus_apps_ThreadID == kOsInvalidId) {
        return "sbus_apps_StartTask, os_task_create() FAILED\n";
    }
    sbus_apps_QueueID = os_message_queue_create("SBUS Apps Task Q", sbus_apps_ThreadID,
                                                kOsQueueDepth, kOsQueueWordSize);
    os_task_name_set(sbus_apps_ThreadID, "SBUS Apps Task");
    if (sbus_apps_QueueID == kOsInvalidId) {
        return "sbus_apps_StartTask, queue_create, INVALID_DYNAMIC_ID Failed\n";
    }
    sbus_apps_MutexID = os_mutex_create();
    if (sbus_apps_MutexID == kOsInvalidId) {
        return "sbus_apps_StartTask, os_mutex_create() FAILED\n";
    }
    if (!os_task_start(sbus_apps_ThreadID)) {
        return "sbus_apps_StartTask, os_task_start() FAILED\n";
    }
    return nullptr;
}

} // namespace

void sbus_apps_StartTask() {
    nw_sil_init();
    if (const char* const failure = setUpTask()) {
        uart_text_print(failure);
    } else {
        const sbus::AppsLock lock;
        mm_init();
    }
    std::printf("sbus_apps_StartTask complete: sbus_apps_ThreadID=%u, sbus_apps_QueueID=%u\n",
                sbus_apps_ThreadID, sbus_apps_QueueID);
}

void sbus_apps_StartLink() {
    const sbus::AppsLock lock;
    mm_start();
}

void SBUS_ErrorCallback() {
    ec_event = true;
    sbus::postToAppsTask({.type = Type::LinkError, .count = 1, .value = ++ec_cntr},
                         "SBUS_ErrorCallback FAILED os_message_queue_send\n");
}

void FatalErrorCallback(sbus::FatalError error) {
    ++fec_cntr;
    fec_event = true;
    sbus::postToAppsTask({.type = Type::FatalError, .count = 1, .value = static_cast<u32>(error)},
                         "FatalErrorCallback FAILED os_message_queue_send\n");
}
