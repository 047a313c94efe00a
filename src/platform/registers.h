// Uncached access to device registers, from threads with I/O privilege and from handlers.
#pragma once

#include "platform/types.h"

namespace platform {

// A mapped block of registers; offsets are in bytes from its start. It is a plain handle.
class RegisterWindow {
public:
    // The result is false when there is no such block.
    static RegisterWindow map(u32 physicalAddress, u32 size);
    void unmap();

    explicit operator bool() const { return mMapping != nullptr; }

    u8 read8(u32 offset) const { return static_cast<u8>(read(offset, sizeof(u8))); }
    u16 read16(u32 offset) const { return static_cast<u16>(read(offset, sizeof(u16))); }
    u32 read32(u32 offset) const { return read(offset, sizeof(u32)); }

    void write8(u32 offset, u8 value) const { write(offset, sizeof(u8), value); }
    void write16(u32 offset, u16 value) const { write(offset, sizeof(u16), value); }
    void write32(u32 offset, u32 value) const { write(offset, sizeof(u32), value); }

    // Read-modify-write of a 32-bit register; not atomic.
    void setBits(u32 offset, u32 bits) const { write32(offset, read32(offset) | bits); }
    void clearBits(u32 offset, u32 bits) const { write32(offset, read32(offset) & ~bits); }

private:
    u32 read(u32 offset, u32 bytes) const;
    void write(u32 offset, u32 bytes, u32 value) const;

    void* mMapping = nullptr;
    u32 mStart = 0;
    u32 mSize = 0;
};

} // namespace platform
