// Bounded access to font data, whose integers are big-endian. Nothing here keeps state, so any
// thread may use it.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <span>

using FontBytes = std::span<const u8>;

constexpr bool holds(FontBytes bytes, u64 offset, u64 size) {
    return offset <= bytes.size() && size <= bytes.size() - offset;
}

// Both read 0 beyond the end.
constexpr u16 readBig16(FontBytes bytes, std::size_t offset) {
    return holds(bytes, offset, 2) ? static_cast<u16>(bytes[offset] << 8 | bytes[offset + 1]) : 0;
}
constexpr u32 readBig32(FontBytes bytes, std::size_t offset) {
    return u32{readBig16(bytes, offset)} << 16 | readBig16(bytes, offset + 2);
}

// The four-letter name of a table or of a kind of file.
consteval u32 fontTag(const char (&name)[5]) {
    return static_cast<u32>(name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3]);
}
