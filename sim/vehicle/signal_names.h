// Finds a signal by the name that it has in the catalogue. It reads constant tables only, so any
// thread may use it.
#pragma once

#include "infrastructure/sbus/signals.h"

#include <optional>
#include <string_view>

namespace sim {

std::optional<Signal> signalNamed(std::string_view name);

} // namespace sim
