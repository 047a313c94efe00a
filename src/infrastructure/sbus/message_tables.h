// The live buffer of every frame, in four tables by direction and kind. Once the link runs, the
// buffers are touched only under the apps mutex.
#pragma once

#include "infrastructure/sbus/frames.h"

struct sbus_msg_entry_t {
    std::span<u8> frame;
    SbusFrameId id;
    // For a sent data frame, in steps of the message manager; 0 when it is not repeated.
    u16 repeatPeriod = 0;
};

extern const std::span<const sbus_msg_entry_t> sbus_rx_action_msgs;
extern const std::span<const sbus_msg_entry_t> sbus_rx_data_msgs;
extern const std::span<const sbus_msg_entry_t> sbus_tx_action_msgs;
extern const std::span<const sbus_msg_entry_t> sbus_tx_data_msgs;

void nw_sil_init_frame_buffers();
