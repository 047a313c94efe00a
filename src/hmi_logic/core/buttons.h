// The steering-wheel buttons as the system chart hands them to the other charts. Logic task only.
#pragma once

#include <array>
#include <cstddef>

#include "platform/types.h"

enum class Button : u8 { Up = 0, Down = 1, Ok = 2, Right = 3, Left = 4 };

inline constexpr std::size_t kButtonCount = 5;

enum class ButtonAction : u8 {
    Released = 0,
    Pressed = 1,     // also each fast repeat of Up and Down
    Held = 3,        // for two seconds
    HeldBriefly = 6, // the left-hand Ok, for half a second
};

// The events that one button raises in a chart.
template <typename Event>
struct ButtonEvents {
    Event released = Event::None;
    Event pressed = Event::None;
    Event held = Event::None;
};

// A chart's button table, in the order of `Button`.
template <typename Event>
using ButtonMap = std::array<ButtonEvents<Event>, kButtonCount>;

// The event for a button and an action, or None where the table has no entry.
template <typename Event>
constexpr Event buttonEvent(const ButtonMap<Event>& map, Button button, ButtonAction action) {
    const auto index = static_cast<std::size_t>(button);
    if (index >= map.size()) {
        return Event::None;
    }
    switch (action) {
    case ButtonAction::Released: return map[index].released;
    case ButtonAction::Pressed: return map[index].pressed;
    case ButtonAction::Held: return map[index].held;
    default: return Event::None;
    }
}

// The trip, fuel economy and infotainment charts all give the buttons these event numbers. Each
// chart's enum names those that it reacts to.
template <typename Event>
inline constexpr ButtonMap<Event> kStandardButtons{{
    {.released = Event{17}, .pressed = Event{12}, .held = Event{7}}, // Up
    {.released = Event{13}, .pressed = Event{8}, .held = Event{3}},  // Down
    {.released = Event{15}, .pressed = Event{10}, .held = Event{5}}, // Ok
    {.released = Event{16}, .pressed = Event{11}, .held = Event{6}}, // Right
    {.released = Event{14}, .pressed = Event{9}, .held = Event{4}},  // Left
}};
