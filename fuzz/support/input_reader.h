// Takes an input apart from its front, so that seeds can be written by hand. What runs out reads
// as zeros.
#pragma once

#include "platform/types.h"

#include <span>
#include <vector>

namespace fuzzing {

class InputReader {
public:
    explicit InputReader(std::span<const u8> input) : mInput(input) {}

    [[nodiscard]] bool empty() const { return mInput.empty(); }

    u8 byte() {
        if (mInput.empty()) {
            return 0;
        }
        const u8 value = mInput.front();
        mInput = mInput.subspan(1);
        return value;
    }

    // Little-endian.
    u16 word() { return static_cast<u16>(byte() | byte() << 8); }
    u32 longWord() { return word() | u32{word()} << 16; }

    std::vector<u8> bytes(std::size_t count) {
        std::vector<u8> taken(count);
        for (u8& value : taken) {
            value = byte();
        }
        return taken;
    }

private:
    std::span<const u8> mInput;
};

} // namespace fuzzing
