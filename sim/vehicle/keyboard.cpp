/*
 * Turns key names into button signals and ignition toggles: a name is looked up in a fixed table,
 * and the button it stands for follows the key down and up.
 */
#include "sim/vehicle/keyboard.h"

#include "sim/vehicle/vehicle.h"
#include "sim/vehicle/welcome_sequence.h"

namespace sim {
namespace {

struct PadKey {
    std::string_view name;
    Pad pad;
    Button button;
};

constexpr PadKey kPadKeys[] = {
    {"W", Pad::Lh, Button::Up},        {"S", Pad::Lh, Button::Down},
    {"A", Pad::Lh, Button::Left},      {"D", Pad::Lh, Button::Right},
    {"Space", Pad::Lh, Button::Ok},    {"Up", Pad::Rh, Button::Up},
    {"Down", Pad::Rh, Button::Down},   {"Left", Pad::Rh, Button::Left},
    {"Right", Pad::Rh, Button::Right}, {"Return", Pad::Rh, Button::Ok},
};

constexpr std::string_view kIgnitionKey = "I";

} // namespace

void handleKey(Vehicle& vehicle, std::string_view key, bool pressed) {
    // Only the press toggles, or the release would undo it.
    if (key == kIgnitionKey && pressed) {
        toggleIgnition(vehicle);
    }
    for (const PadKey& padKey : kPadKeys) {
        // Names must match exactly, case included.
        if (padKey.name == key) {
            vehicle.post(buttonSignal(padKey.pad, padKey.button), pressed ? 1 : 0);
        }
    }
}

} // namespace sim
