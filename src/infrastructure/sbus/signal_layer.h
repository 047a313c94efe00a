// Joins the message manager to the SBUS Apps Task: the send path into the live buffers, and the
// indications coming back. Apart from nw_sil_init, the caller holds the apps mutex.
#pragma once

#include "infrastructure/sbus/message_tables.h"

// A hook may be null.
struct nw_sil_interface_t {
    bool (*transmit)(SbusFrameId id, sbus::FrameBytes frame);
    void (*confirmTransmission)(SbusFrameId id, bool acknowledged);
    void (*indicateReception)(SbusFrameId id, sbus::FrameBytes frame);
};

extern const nw_sil_interface_t nw_sil_interface_list;

void nw_sil_init();

// The table entry of a frame that the cluster sends; null for any other id.
const sbus_msg_entry_t* nw_sil_frame_extent_by_id(SbusFrameId id);

// Writes the frame into its live buffer and transmits it; true when the manager accepted it.
bool nw_sil_send_frame(const nw_sil_interface_t& interface, SbusFrameId id, sbus::FrameBytes data);

// For the message manager.
void nw_sil_rx_frame_callback(const sbus_msg_entry_t& entry);
void nw_sil_tx_confirmation(const sbus_msg_entry_t& entry, bool acknowledged);
