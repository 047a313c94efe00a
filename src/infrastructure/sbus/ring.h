// A first-in, first-out queue of fixed capacity. Its owner provides the locking.
#pragma once

#include <array>
#include <cstddef>

namespace sbus {

template <typename Item, std::size_t Capacity>
class Ring {
public:
    [[nodiscard]] bool empty() const { return mCount == 0; }
    [[nodiscard]] bool full() const { return mCount == Capacity; }

    [[nodiscard]] bool contains(const Item& item) const {
        for (std::size_t age = 0; age < mCount; ++age) {
            if (mItems[(mOldest + age) % Capacity] == item) {
                return true;
            }
        }
        return false;
    }

    // False when the ring is full.
    bool push(const Item& item) {
        if (full()) {
            return false;
        }
        mItems[(mOldest + mCount++) % Capacity] = item;
        return true;
    }

    // For these two the ring must not be empty.
    [[nodiscard]] const Item& oldest() const { return mItems[mOldest]; }
    void dropOldest() {
        mOldest = (mOldest + 1) % Capacity;
        --mCount;
    }

    void clear() { mCount = 0; }

private:
    std::array<Item, Capacity> mItems{};
    std::size_t mOldest = 0;
    std::size_t mCount = 0;
};

} // namespace sbus
