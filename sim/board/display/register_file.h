// Registers that simply keep what is written, and can be reached 1, 2 or 4 bytes at a time. Only
// the device that owns it uses it.
#pragma once

#include "platform/types.h"

#include <cstring>
#include <vector>

namespace sim {

class RegisterFile {
public:
    explicit RegisterFile(u32 size) : mBytes(size) {}

    u32 read(u32 offset, u32 bytes = sizeof(u32)) const {
        u32 value = 0;
        std::memcpy(&value, &mBytes[offset], bytes);
        return value;
    }

    void write(u32 offset, u32 bytes, u32 value) { std::memcpy(&mBytes[offset], &value, bytes); }

private:
    std::vector<u8> mBytes;
};

} // namespace sim
