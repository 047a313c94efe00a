// A file of the board as read-only memory, of which only the pages that are touched are ever read.
// Any thread may call this.
#pragma once

#include "platform/types.h"

#include <memory>
#include <span>
#include <string_view>

namespace platform {

// The bytes stay mapped as long as a copy of the pointer lives.
using MappedFile = std::shared_ptr<const std::span<const u8>>;

// Null when the path is not a file that can be read.
MappedFile mapFile(std::string_view path);

} // namespace platform
