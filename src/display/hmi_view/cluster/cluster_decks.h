// The values that the cluster's face understands, shared by the views, the logic and the design.
#pragma once

#include "platform/types.h"

// Display layers of unit 0.
inline constexpr i32 kBackgroundLayer = 0;
inline constexpr i32 kTachometerLayer = 2;
inline constexpr i32 kInfotainmentLayer = 3;
inline constexpr i32 kSpeedometerLayer = 4;
inline constexpr i32 kTelltaleLayer = 5;

// Full-scale values of the pointers and bars.
inline constexpr u32 kSpeedometerFullScale = 2500;
inline constexpr u32 kTachometerFullScale = 1500;
inline constexpr u32 kFuelFullScale = 670;
inline constexpr u32 kEngineTempFullScale = 685;
inline constexpr i32 kFuelClipFull = 192;

inline constexpr i32 kWelcomeFirstFrame = 0;
inline constexpr i32 kWelcomeLastFrame = 60;

// `tachometer_deck` and `speedometer_deck`: an open dial makes room for a page in its middle.
enum class DialLayout : u8 { Plain = 1, Open = 2 };

// `secondary_scale_deck`
enum class SecondaryScale : u8 { None = 0, OnMetricCluster = 1, OnImperialCluster = 2 };

// `redline_deck`
enum class Redline : u8 { None = 0, Diesel = 1, Petrol = 2 };

// `fuel_color_characteristics`
enum class FuelColour : u8 { ByLevel = 0, Low = 1, VeryLow = 2 };

// The ends of the fuel and temperature scales: "E", "F", "C", "H" or "0", "1", "60", "120". Also
// the values of `eng_temp_icon_deck`.
enum class GaugeScale : u8 { Letters = 0, Numbers = 1 };

// `epb_ece_deck`
enum class ParkBrakeSymbol : u8 { Standard = 0, Ece = 1 };

// `oat_units_deck`
enum class OatUnits : u8 { None = 0, Fahrenheit = 1, Celsius = 2 };

// `dte_deck`: the unit of the distance to empty, by region. A language that does not write the
// units "mi" and "km" gets the local cards.
enum class DteUnits : u8 {
    LocalMilesAmerica = 1,
    LocalMiles = 2,
    LocalKilometresAmerica = 4,
    LocalKilometres = 5,
    MilesAmerica = 7,
    Miles = 8,
    KilometresAmerica = 10,
    Kilometres = 11,
};

// A gear letter rests on frame 0, 100 or 200 of its animation, a digit on 0 or 200.
enum class GearLetterState : u8 { Hidden = 0, Dim = 1, Lit = 2 };
inline constexpr i32 kGearFramesPerState = 100;

// `infotainment_deck`
enum class InfotainmentDeck : u8 { Tab = 0, Tray = 1 };

// `infotainment_active_mode`
enum class InfotainmentModeCard : u8 { Entertainment = 0, Navigation = 1, Phone = 2 };

// Bits of `infotainment_config`.
inline constexpr i32 kEntertainmentConfigured = 1 << 0;
inline constexpr i32 kNavigationConfigured = 1 << 1;
inline constexpr i32 kPhoneConfigured = 1 << 2;

// `ui_justify_mode`
enum class TextLayout : u8 { LeftToRight = 4, RightToLeft = 7 };
