#include "infrastructure/sbus/frames.h"

#include <algorithm>

namespace {

constexpr std::array<SbusFrameId, sbus::kFrameCount> kFrameIds{
#define FRAME(name, id, length) name,
#define SIGNAL(...)
#include "infrastructure/sbus/catalogue/catalogue.def"
};

constexpr std::array<u16, sbus::kFrameCount> kFrameLengths{
#define FRAME(name, id, length) length,
#define SIGNAL(...)
#include "infrastructure/sbus/catalogue/catalogue.def"
};

static_assert(std::is_sorted(kFrameIds.begin(), kFrameIds.end()));

// The two top bits of an id select one of four message tables, which lie in kFrameIds in order.
struct MessageTable {
    u16 first;
    u16 size;
};

constexpr unsigned tableOf(SbusFrameId id) { return id / sbus::kDataFrameBit; }

constexpr auto kMessageTables = [] {
    std::array<MessageTable, 4> tables{};
    for (u16 ordinal = 0; ordinal < sbus::kFrameCount; ++ordinal) {
        MessageTable& table = tables[tableOf(kFrameIds[ordinal])];
        if (table.size++ == 0) {
            table.first = ordinal;
        }
    }
    return tables;
}();

} // namespace

u16 nw_sil_frame_length(SbusFrameId id) {
    const auto ordinal = sbus::frameOrdinal(id);
    return ordinal ? kFrameLengths[*ordinal] : u16{0};
}

namespace sbus {

std::span<const SbusFrameId, kFrameCount> allFrames() { return kFrameIds; }

std::optional<std::size_t> frameOrdinal(SbusFrameId id) {
    const MessageTable& table = kMessageTables[tableOf(id)];
    if (tableIndexOf(id) >= table.size) {
        return std::nullopt;
    }
    return table.first + tableIndexOf(id);
}

} // namespace sbus
