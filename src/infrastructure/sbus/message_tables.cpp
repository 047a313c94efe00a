/*
 * Defines a byte buffer for each catalogue frame and one list of entries over them, then cuts that
 * list at compile time into four spans by direction and kind. The manager uses a frame's index as
 * its position in the span, so the catalogue must keep each group together and in index order from
 * 0.
 */
#include "infrastructure/sbus/message_tables.h"

#include "infrastructure/sbus/signals.h"

#include <algorithm>

namespace {

#define FRAME(name, id, length) std::array<u8, length> name##_FrmPtr;
#define SIGNAL(...)
#include "infrastructure/sbus/catalogue/catalogue.def"

constexpr sbus_msg_entry_t kEntries[] = {
#define FRAME(name, id, length) {name##_FrmPtr, name},
#define SIGNAL(...)
#include "infrastructure/sbus/catalogue/catalogue.def"
};

// The entries whose ids have these two top bits.
constexpr std::span<const sbus_msg_entry_t> tableOf(u16 kind) {
    const auto inTable = [kind](const sbus_msg_entry_t& entry) {
        // Taking the index off leaves the two top bits: 0xC003 less 0x0003 gives 0xC000.
        return entry.id - sbus::tableIndexOf(entry.id) == kind;
    };
    const auto* const first = std::find_if(std::begin(kEntries), std::end(kEntries), inTable);
    // The span ends at the first entry of another kind, so one out of place would cut the table
    // short.
    return {first, std::find_if_not(first, std::end(kEntries), inTable)};
}

} // namespace

constinit const std::span<const sbus_msg_entry_t> sbus_rx_action_msgs = tableOf(0);
constinit const std::span<const sbus_msg_entry_t> sbus_rx_data_msgs = tableOf(sbus::kDataFrameBit);
constinit const std::span<const sbus_msg_entry_t> sbus_tx_action_msgs =
    tableOf(sbus::kSentFrameBit);
constinit const std::span<const sbus_msg_entry_t> sbus_tx_data_msgs =
    tableOf(sbus::kSentFrameBit | sbus::kDataFrameBit);

void nw_sil_init_frame_buffers() {
    for (const sbus_msg_entry_t& entry : kEntries) {
        sbus::writeFrameDefault(entry.id, entry.frame);
    }
}
