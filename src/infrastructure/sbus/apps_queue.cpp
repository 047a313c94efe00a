// Everything that reaches the SBUS Apps Task comes through here: the logic's frames to send, and
// the received frames, most of which go on to the logic.

#include "infrastructure/sbus/apps_queue.h"

#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/link_callbacks.h"
#include "infrastructure/sbus/logic_queue.h"
#include "infrastructure/sbus/send.h"

namespace {

using Type = SbusAppsMessageType;

// Nothing for a frame that is the logic's business.
std::optional<Type> handledByAppsTaskAs(SbusFrameId id) {
    switch (id) {
    case SBUS_REQ_SW_PART_NUM_INFO: return Type::PartNumberRequest;
    case SBUS_REQ_PON_STATE: return Type::PowerOnStateRequest;
    case SBUS_PELM_SERVICES_DATA: return Type::ServicesCommand;
    case SBUS_PRINTF_ON_OFF_DATA:
    case SBUS_PRINTF_RX_MSG_SEL_DATA:
    case SBUS_PRINTF_TX_MSG_SEL_DATA:
    case SBUS_PRINTF_RX_SIG_SEL_DATA:
    case SBUS_PRINTF_TX_SIG_SEL_DATA: return Type::DebugPrintSelection;
    default: return std::nullopt;
    }
}

void passToAppsTask(Type type, SbusFrameId id, sbus::FrameBytes frame) {
    sbus::postToAppsTask(SbusAppsQueueMsg::ofFrame(type, id, frame),
                         "RX_CB: os_message_queue_send(sbus_appQ) FAILED\n");
}

void passToLogic(SbusFrameId id, sbus::FrameBytes frame) {
    const auto message = HmiLogicQueueMsg::ofFrame(HmiLogicMessageType::ReceivedFrame, id, frame);
    if (!os_message_queue_send(ulHmiLogicQueueID, &message)) {
        uart_text_print("RX_CB: os_message_queue_send(LogicQ) FAILED\n");
    }
}

} // namespace

void RX_CB(SbusFrameId id, sbus::FrameBytes frame) {
    if (const auto type = handledByAppsTaskAs(id)) {
        passToAppsTask(*type, id, frame);
    } else {
        passToLogic(id, frame);
    }
    passToAppsTask(Type::ReceivedFrameCopy, id, frame);
}

bool sbus_apps_QueueMsg(SbusFrameId id, sbus::FrameBytes frame) {
    const std::size_t length = nw_sil_frame_length(id);
    if (!sbus::isSentFrame(id) || length == 0 || frame.size() < length) {
        return false;
    }
    return sbus::postToAppsTask(SbusAppsQueueMsg::ofFrame(Type::Transmit, id, frame.first(length)),
                                "sbus_apps_QueueMsg: os_message_queue_send() FAILED\n");
}

namespace sbus {

bool postToAppsTask(const SbusAppsQueueMsg& message, const char* failureLine) {
    const bool posted = os_message_queue_send(sbus_apps_QueueID, &message);
    uart_text_printf(!posted, failureLine);
    return posted;
}

bool send(std::initializer_list<SignalValue> values) {
    std::array<u8, kLongestSentFrame> frame{};
    for (const SignalValue& entry : values) {
        nw_sil_write_signal(frame, entry.signal, entry.value);
    }
    return values.size() > 0 && sbus_apps_QueueMsg(frameOf(values.begin()->signal), frame);
}

bool send(Signal signal, u32 value) { return send({SignalValue{signal, value}}); }

} // namespace sbus
