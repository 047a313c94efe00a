// The packed encoding of the text table, shared by the lookup and the compiler that writes it.
//
// A text id is the byte offset of an entry. An entry up to kLastSharedId is one version for all
// languages; a later one is a version for each language, back to back. A version is a chain of
// segments, each a run of characters with a common high byte, or a reference to another version.
#pragma once

#include "platform/types.h"

#include <array>
#include <span>

namespace text_format {

constexpr u32 kLastSharedId = 904;
constexpr u8 kLanguageCount = 21;
constexpr std::size_t kMaxVersionSize = 255;

// A segment's header byte.
constexpr u8 kMoreSegments = 0x80;
constexpr u8 kSizeMask = 0x1F; // bytes that follow a run's header
constexpr u8 kReference = 0x1F;
constexpr u8 kLongReference = 0x20; // three bytes of id in place of two
constexpr int kPageShift = 5;
constexpr u8 kPageMask = 0x3;

// The high byte of a run by its page: Latin-1, extended Latin, Cyrillic. Any other comes in the
// byte after the header.
constexpr std::array<u8, 3> kPageHighBytes{0x00, 0x01, 0x04};
constexpr u8 kExplicitPage = 3;

constexpr i32 kTextWritten = -1;

// The offset of a language's version of an entry.
u32 versionOf(std::span<const u8> table, u32 id, u8 language);

// The id of the entry that follows.
u32 nextEntry(std::span<const u8> table, u32 id);

// Writes the text, cut to fit and terminated, following one reference. Returns kTextWritten, or the
// id that a second reference names. `out` is not empty.
i32 readText(std::span<const u8> table, u32 id, u8 language, std::span<wchar_t> out);

} // namespace text_format
