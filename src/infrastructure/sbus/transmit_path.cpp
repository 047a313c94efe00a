/*
 * Queues outgoing frames in a ring and passes them on as the message manager gets room.
 * sbus_apps_SendLocked copies a frame into the ring, and sendWhatFits moves frames from there
 * through nw_sil_send_frame, which comes back to sil_sbus_transmit to queue the transfer. When
 * room appears while frames wait, SBUS_TxReadyCallback just posts a message to the apps queue, and
 * sendHeldFrames resumes the sending.
 */
#include "infrastructure/sbus/transmit_path.h"

#include "infrastructure/sbus/apps_mutex.h"
#include "infrastructure/sbus/apps_queue.h"
#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/frame_dump.h"
#include "infrastructure/sbus/link_callbacks.h"
#include "infrastructure/sbus/ring.h"
#include "infrastructure/sbus/signal_layer.h"

namespace {

struct HeldFrame {
    SbusFrameId id;
    std::array<u8, sbus::kLongestSentFrame> bytes;
};

// Under the apps mutex.
sbus::Ring<HeldFrame, sbus::kMaxHeldFrames> heldFrames;

void reportLost(SbusFrameId id) {
    uart_value_print("sil_sbus_transmit: FAILED  FrameID = 0x%X\n", id);
}

// Stops at the first frame that the manager cannot take, even if a later one could go, which keeps
// the order. A frame leaves the ring whether or not its send succeeded. The caller holds the apps
// mutex.
void sendWhatFits() {
    while (!heldFrames.empty() && mm_tx_ready(heldFrames.oldest().id)) {
        nw_sil_send_frame(nw_sil_interface_list, heldFrames.oldest().id, heldFrames.oldest().bytes);
        heldFrames.dropOldest();
    }
}

} // namespace

bool sbus_apps_SendLocked(SbusFrameId id, sbus::FrameBytes frame) {
    // Padded with zeros to the longest frame; nw_sil_write_frame later cuts it to the frame's own
    // length.
    HeldFrame held{.id = id, .bytes = {}};
    std::copy_n(frame.begin(), std::min(frame.size(), held.bytes.size()), held.bytes.begin());

    const sbus::AppsLock lock;
    // Makes room first, so that a full ring does not refuse a frame while the manager can take
    // older ones.
    sendWhatFits();
    if (!heldFrames.push(held)) {
        reportLost(id);
        return false;
    }
    // With nothing ahead of it, the new frame goes out at once if the manager is ready.
    sendWhatFits();
    return true;
}

bool sil_sbus_transmit(SbusFrameId id, sbus::FrameBytes frame) {
    // The manager gets just the index within the data or action table; the bytes passed in serve
    // the trace output.
    const u16 index = sbus::tableIndexOf(id);
    const bool queued = sbus::isDataFrame(id) ? mm_tx_data(index) : mm_tx_action(index);
    if (queued) {
        uart_printf_tx_msg(id, frame);
    } else {
        reportLost(id);
    }
    return queued;
}

// Takes no lock although it looks at heldFrames, so the caller must hold the apps mutex.
void SBUS_TxReadyCallback() {
    if (!heldFrames.empty()) {
        // Should the queue be full, the next keep-alive's acknowledge brings another chance.
        const SbusAppsQueueMsg message{.type = SbusAppsMessageType::TxReady};
        os_message_queue_send(sbus_apps_QueueID, &message);
    }
}

namespace sbus {

void sendHeldFrames() {
    const AppsLock lock;
    sendWhatFits();
}

void dropHeldFrames() {
    for (; !heldFrames.empty(); heldFrames.dropOldest()) {
        reportLost(heldFrames.oldest().id);
    }
}

} // namespace sbus
