// The colours and type sizes of the whole display. Channels are multiples of 8, since the panel
// keeps five bits of each. Black is transparent on every layer but the lowest.
#pragma once

#include "tools/design_compiler/geometry.h"

namespace design::theme {

// The colours that tell the two variants apart: copper with the skin file, blue without.
constexpr Colour kAccent{.skin = 0xE8A868, .standard = 0x38B0F8};
constexpr Colour kAccentFill{.skin = 0x503018, .standard = 0x104068}; // behind a selected row
constexpr Colour kFace{.skin = 0x101010, .standard = 0x081018};       // of the dials
constexpr Colour kHub{.skin = 0x202020, .standard = 0x182028};

constexpr Colour kBlack = rgb(0x000000);
constexpr Colour kText = rgb(0xF8F8F8);
constexpr Colour kTextSecondary = rgb(0xA0A8B0); // units, captions, rows that are not selected
constexpr Colour kTextDisabled = rgb(0x606870);
constexpr Colour kTrack = rgb(0x303840); // the empty part of a bar
constexpr Colour kDivider = rgb(0x182028);
constexpr Colour kPanel = rgb(0x101820);

// These mean what they mean on any dashboard, in both variants.
constexpr Colour kRed = rgb(0xF83830);
constexpr Colour kAmber = rgb(0xF8B000);
constexpr Colour kGreen = rgb(0x38D860);
constexpr Colour kBlue = rgb(0x38B0F8);
constexpr Colour kRedFill = rgb(0x281008);
constexpr Colour kAmberFill = rgb(0x281800);

constexpr Colour kPointer = kRed;

// The infotainment modes.
constexpr Colour kEntertainment = kAmber;
constexpr Colour kNavigation = kGreen;
constexpr Colour kPhone = kBlue;
constexpr Colour kEntertainmentFill = rgb(0x483000); // behind a selected row
constexpr Colour kNavigationFill = rgb(0x104820);
constexpr Colour kPhoneFill = rgb(0x104068);

// The nine fonts, by their size in pixels.
constexpr int kFontCaption = 23;
constexpr int kFontSmall = 24;
constexpr int kFontHeadline = 25;
constexpr int kFontBody = 27;
constexpr int kFontLarge = 29;
constexpr int kFontTitle = 32;
constexpr int kFontValue = 33;
constexpr int kFontFigure = 48;
constexpr int kFontHero = 53;

constexpr int kCornerRadius = 8;

} // namespace design::theme
