// Formatted messages for the engine's error reporter. Like all of the device layer, for the thread
// that drives the engine.
#pragma once

#include "display/engine/utilities.h"
#include "display/hmi_rt/gfx_error.h"

#include <array>

namespace gfx {

template <typename... Arguments>
void reportError(const wchar_t* format, Arguments... arguments) {
    constexpr std::size_t kCapacity = 256;
    std::array<wchar_t, kCapacity> message{};
    gfxWidePrintf(message, format, arguments...);
    HmiGfxReportError(message.data());
}

} // namespace gfx
