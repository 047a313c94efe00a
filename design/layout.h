// Where everything is on the 1280 by 422 panel. The screens keep to their areas, so that nothing
// overlaps whatever is shown together.
#pragma once

#include "tools/design_compiler/geometry.h"

#include <array>

namespace design::layout {

constexpr Point kTachometerCentre{215, 211};
constexpr Point kSpeedometerCentre{1065, 211};
constexpr int kDialRadius = 203;
// An opened dial keeps its numerals and its short pointer outside this radius.
constexpr int kOpenDialRadius = 160;

// Menus, warnings and test pages, inside the opened tachometer. Only the rows from y = 126 to 296
// have the full width: above and below them the area narrows with the circle of kOpenDialRadius
// (240 pixels at y = 105 and 317, 180 pixels at y = 79).
constexpr Box kLeftArea{80, 62, 270, 268};

// The reconfigurable telltales, in the gap at the bottom of the tachometer's scale.
constexpr int kCyclingTelltaleSize = 36;
constexpr std::array<Point, 2> kCyclingTelltales{{{191, 350}, {239, 350}}};
constexpr int kDedicatedTelltaleSize = 30;
constexpr std::array<Point, 4> kDedicatedTelltales{
    {{161, 386}, {197, 386}, {233, 386}, {269, 386}}};

// The column between the dials, from top to bottom.
constexpr Box kTelltaleArea{425, 3, 429, 70};
constexpr Box kInfotainmentArea{440, 76, 400, 234};
constexpr Box kGaugeArea{436, 312, 408, 58};
constexpr int kGaugeSymbolSize = 28;
constexpr Point kCoolantSymbol{450, 352};
constexpr Point kFuelSymbol{830, 352};
constexpr Box kStatusArea{440, 378, 400, 36};

// Driver assist, inside the opened speedometer; it narrows as kLeftArea does.
constexpr Box kDriverAssistArea{930, 62, 270, 270};
constexpr Box kDriveModeArea{955, 338, 220, 30};
constexpr Box kGearArea{985, 366, 160, 36};

} // namespace design::layout
