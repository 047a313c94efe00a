// Counts a diagnostic event, and stops at its maximum instead of wrapping. Threads and handlers
// may count and read.
#pragma once

#include "platform/types.h"

#include <atomic>
#include <limits>

namespace sbus {

class EventCounter {
public:
    void count() {
        u16 value = mValue;
        while (value != std::numeric_limits<u16>::max() &&
               !mValue.compare_exchange_weak(value, static_cast<u16>(value + 1))) {
        }
    }

    [[nodiscard]] u16 value() const { return mValue; }

private:
    std::atomic<u16> mValue{0};
};

} // namespace sbus
