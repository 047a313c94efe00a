/*
 * Fills the list browser's slots, heading and type from a list, and posts the type and the count
 * once every text and status is stored.
 */
#include "sim/vehicle/infotainment_list.h"

namespace sim {

void postList(Vehicle& vehicle, ListType type, std::string_view heading,
              std::span<const ListEntry> entries) {
    // Every slot is written, with a blank entry past the end, so a shorter list leaves nothing of
    // a longer one before it.
    for (std::size_t index = 0; index < kListEntriesPerFrame; ++index) {
        const ListEntry entry = index < entries.size() ? entries[index] : ListEntry{};
        vehicle.store(sbus::signalAfter(Signal::strInfotainListBrowserEntry1, index), entry.text);
        vehicle.store(sbus::signalAfter(Signal::u8InfotainListBrowserFirstStatus1, index),
                      static_cast<u32>(entry.lastCall));
        vehicle.store(sbus::signalAfter(Signal::u8InfotainListBrowserSecondStatus1, index),
                      static_cast<u32>(entry.kind));
    }
    vehicle.store(Signal::strInfotainListBrowserHeadingString, heading);
    // The count is the whole list's: of ten entries eight texts are stored, and the count says 10.
    vehicle.post({{Signal::u8InfotainListBrowserListType, static_cast<u32>(type)},
                  {Signal::u8InfotainListBrowserListEntries, static_cast<u32>(entries.size())}});
}

} // namespace sim
