// The host's keyboard as the driver's hands: both steering-wheel pads and the ignition. Nothing
// here waits, so it may be called from the window's loop.
#pragma once

#include <string_view>

namespace sim {

class Vehicle;

inline constexpr const char* kKeyboardHelp = "Keys in the window:\n"
                                             "  W A S D, Space    the left-hand pad and its OK\n"
                                             "  arrows, Return    the right-hand pad and its OK\n"
                                             "  I                 the ignition, on and off";

// Takes a key by the name that the window gives it. Other keys do nothing.
void handleKey(Vehicle& vehicle, std::string_view key, bool pressed);

} // namespace sim
