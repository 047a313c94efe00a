// The ROM self-test: checks the images in the flash by their checksums, in a thread of its own.
// Any thread may start it.
#pragma once

#include "platform/types.h"

enum class RomTestStart { Started = 0, NoThread = 1, NoCallback = 2 };

// Called once, in the test's thread. Bits 0 and 1 stand for the two boot images and bit 2 for the
// image file system. An image that cannot be read whole has failed.
using RomTestCallback = void (*)(u32 failedRegions);

// With a priority of 0 or less the test runs at the caller's. After NoThread, errno says why.
RomTestStart start_rom_test(int priority, RomTestCallback callback);
