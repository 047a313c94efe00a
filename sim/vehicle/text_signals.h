// How the vehicle puts a text into a frame. Most texts have a string-type signal beside them: 0
// means UTF-16 with the high byte first, 1 means ISO 8859-15. The others are always ISO 8859-15.
// Nothing here keeps state, so any thread may use it.
#pragma once

#include "infrastructure/sbus/signals.h"

#include <string_view>

namespace sim {

std::optional<Signal> stringTypeOf(Signal text);

// Fills the signal with the UTF-8 `text`, in the encoding that `frame` currently names for it and
// cut to fit. Characters that the encoding lacks become a look-alike or a question mark.
void writeText(std::span<u8> frame, Signal signal, std::string_view text);

// The number of characters that fit in either encoding.
std::size_t textCapacity(Signal signal);

// The number of 16-bit units in `text`; nothing when it is not UTF-8.
std::optional<std::size_t> textLength(std::string_view text);

} // namespace sim
