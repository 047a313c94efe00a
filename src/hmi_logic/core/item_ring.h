// Stepping through a menu that wraps at its ends and leaves out what the vehicle lacks. Nothing
// here keeps state, so any thread may use it.
#pragma once

#include "platform/types.h"

enum class Step : u8 { Up, Down };

// The nearest available item in that direction, or `from` when there is no other. `Item` is an enum
// from 0 to `last` for which isAvailable(Item) is declared.
template <typename Item>
Item neighbour(Item from, Step step, Item last) {
    const u32 count = static_cast<u32>(last) + 1;
    for (u32 distance = 1; distance < count; ++distance) {
        const u32 offset = step == Step::Down ? distance : count - distance;
        const auto item = static_cast<Item>((static_cast<u32>(from) + offset) % count);
        if (isAvailable(item)) {
            return item;
        }
    }
    return from;
}
