// Where the images lie in the flash and how their headers read: what the ROM test checks, and what
// tools/board_files writes. All offsets are in bytes. Constants only; any thread may use them.
#pragma once

#include "platform/types.h"

#include <array>
#include <string_view>

namespace selftest {

// The two boot images, in the order of the ROM test's result bits, and the image file system after
// them. The flash's last two regions carry no checksum.
inline constexpr std::array<u32, 2> kBootImageOffsets{0x020000, 0x220000};
inline constexpr u32 kFileSystemOffset = 0x400000;

// A boot image is a start-up part and a file system, each ending in its checksum word.
inline constexpr u32 kBootSignature = 0x00FF7EEB;
inline constexpr u32 kStartupSizeAt = 0x20;
inline constexpr u32 kStoredSizeAt = 0x24;

// All words of an image file system add up to 0.
inline constexpr std::string_view kFileSystemSignature = "imagefs";
inline constexpr u32 kImageSizeAt = 8;

} // namespace selftest
