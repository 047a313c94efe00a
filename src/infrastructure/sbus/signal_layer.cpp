/*
 * Carries frames between the live buffers and the code on either side. A frame to send is looked
 * up by id, copied into its live buffer and passed to the transmit hook; a received one goes from
 * its live buffer through the reception hook to RX_CB if it is a data frame. The hooks sit in one
 * constant interface, and nw_sil_init has to set up the buffers before either path is used.
 */
#include "infrastructure/sbus/signal_layer.h"

#include "infrastructure/sbus/link_callbacks.h"

#include <algorithm>
#include <bitset>

namespace {

// One flag for each frame that the cluster sends, data frames first; set from its first send on.
constexpr std::size_t kSendFlagCount = 139;
std::bitset<kSendFlagCount> nw_sil_send_flags;

// The flags of action frames follow those of the data frames: with 100 data frames, action index 3
// would have bit 103.
std::size_t sendFlagBitOf(SbusFrameId id) {
    return sbus::tableIndexOf(id) + (sbus::isDataFrame(id) ? 0 : sbus_tx_data_msgs.size());
}

// Returns the bytes that were written.
sbus::FrameBytes nw_sil_write_frame(const sbus_msg_entry_t& entry, sbus::FrameBytes data) {
    // Data longer than the frame is cut. Shorter data replaces just the front, and the buffer
    // keeps its earlier bytes behind it.
    const sbus::FrameBytes written = data.first(std::min(data.size(), entry.frame.size()));
    std::copy(written.begin(), written.end(), entry.frame.begin());
    nw_sil_send_flags[sendFlagBitOf(entry.id)] = true;
    return written;
}

bool nw_sil_transmit(const nw_sil_interface_t& interface, SbusFrameId id, sbus::FrameBytes data) {
    return interface.transmit != nullptr && interface.transmit(id, data);
}

void nw_sil_indicate_rx(const nw_sil_interface_t& interface, SbusFrameId id,
                        sbus::FrameBytes frame) {
    if (interface.indicateReception != nullptr) {
        interface.indicateReception(id, frame);
    }
}

void nw_sil_rx_indication(SbusFrameId id, sbus::FrameBytes frame) {
    // Ids above the last entry of the data table are dropped here, so that entry must have the
    // highest id of the received data frames.
    if (id <= sbus_rx_data_msgs.back().id) {
        RX_CB(id, frame);
    }
}

} // namespace

constinit const nw_sil_interface_t nw_sil_interface_list{
    .transmit = sil_sbus_transmit,
    .confirmTransmission = nullptr,
    .indicateReception = nw_sil_rx_indication,
};

void nw_sil_init() { nw_sil_init_frame_buffers(); }

const sbus_msg_entry_t* nw_sil_frame_extent_by_id(SbusFrameId id) {
    const auto table = sbus::isDataFrame(id) ? sbus_tx_data_msgs : sbus_tx_action_msgs;
    const u16 index = sbus::tableIndexOf(id);
    // The index is checked before the table is used, so an id past the end gives null instead of a
    // stray entry.
    return sbus::isSentFrame(id) && index < table.size() ? &table[index] : nullptr;
}

bool nw_sil_send_frame(const nw_sil_interface_t& interface, SbusFrameId id, sbus::FrameBytes data) {
    const sbus_msg_entry_t* const entry = nw_sil_frame_extent_by_id(id);
    if (entry == nullptr) {
        return false;
    }
    // The live buffer must be filled before the transmit hook runs: sil_sbus_transmit gives the
    // manager a table index, not these bytes.
    const sbus::FrameBytes written = nw_sil_write_frame(*entry, data);
    return nw_sil_send_flags[sendFlagBitOf(id)] && nw_sil_transmit(interface, id, written);
}

void nw_sil_rx_frame_callback(const sbus_msg_entry_t& entry) {
    // The hook gets a view of the live buffer itself, not a copy.
    nw_sil_indicate_rx(nw_sil_interface_list, entry.id, entry.frame);
}

void nw_sil_tx_confirmation(const sbus_msg_entry_t& entry, bool acknowledged) {
    // The hook is null in nw_sil_interface_list, so a confirmation ends here.
    if (nw_sil_interface_list.confirmTransmission != nullptr) {
        nw_sil_interface_list.confirmTransmission(entry.id, acknowledged);
    }
}
