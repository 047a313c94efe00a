/*
 * Keeps the telltales that are on packed from the front of a fixed array, in the order they came
 * on. Changes raise flags that the paging reads.
 */
#include "hmi_logic/warnings/telltale_list.h"

#include <algorithm>
#include <array>

namespace {

// Without gaps; the first None ends it.
std::array<WrnRttId, kRttListCapacity> u16WrnRttList{};

bool nonCyclingOn = false;

} // namespace

void wrn_SetRtt(WrnRttId id, bool on) {
    // Both searches stop at the first None. A full list has none, so a twentieth telltale is
    // dropped without raising the flag.
    const auto end = std::ranges::find(u16WrnRttList, WrnRttId::None);
    const auto entry = std::find(u16WrnRttList.begin(), end, id);
    if (on && entry == end && end != u16WrnRttList.end()) {
        *end = id;
        bWrnRttInserted = true;
    } else if (!on && entry != end) {
        *std::shift_left(entry, end, 1) = WrnRttId::None;
        bWrnRttRemoved = true;
    }
}

u16 wrn_GetRttCount() {
    return static_cast<u16>(std::ranges::find(u16WrnRttList, WrnRttId::None) -
                            u16WrnRttList.begin());
}

WrnRttId wrn_GetRttEntry(u16 position) {
    // Position 1 reads index 0; 0 and 20 give None.
    return position >= 1 && position <= kRttListCapacity ? u16WrnRttList[position - 1]
                                                         : WrnRttId::None;
}

void wrn_SetNonCycleRtt(bool on) {
    if (on != nonCyclingOn) {
        nonCyclingOn = on;
        (on ? bWrnNonCycleRttInserted : bWrnNonCycleRttRemoved) = true;
    }
}

bool wrn_HasNonCycleRtt() { return nonCyclingOn; }
