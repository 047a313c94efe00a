// A number with its unit, as the trip and fuel pages show it. Nothing here keeps state, so any
// thread may use it.
#pragma once

#include "display/hmi_view/wide_text.h"
#include "platform/types.h"

// Ten characters are shown, and the terminator takes one more.
using ValueText = WideText<11>;
using UnitText = WideText<13>;

// What the vehicle says about a number. Any other status counts as Blank.
enum class ValueStatus : u8 { Valid = 0, Dashes = 1, Blank = 2 };

struct Reading {
    ValueText value{};
    UnitText unit{};
};

// A fuel economy in tenths as "12.3", "--.-" or the absent line.
ValueText economyText(u32 tenths, ValueStatus status);
