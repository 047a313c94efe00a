// The values that the left-hand menu pages understand, shared by the views, the logic and the
// design.
#pragma once

#include "platform/types.h"

// `lhs_content_deck`
enum class tLhsContentDeck : u8 {
    None = 0,
    MainMenu = 1,
    SettingsList = 2,
    Trip = 3,
    FuelEconomy = 4,
    FuelHistory = 5,
    AverageSpeed = 6,
    DriverMonitoring = 7,
    AwdTorque = 8,
    SharedLines = 9,
    SettingsMessage = 10,
    ClockSetting = 11,
    SpeedOffset = 12,
    RearSeatBelts = 13,
    TrafficSigns = 14,
    TyrePressure = 15,
};

// `lhs_hdl_deck`
enum class LhsHeadline : u8 { None = 0, Text = 1 };

// `lhs_btn_deck`: the hint at where the pad's left and right buttons lead.
enum class LhsButtons : u8 { None = 0, Enter = 1, Back = 2 };

// `lhs_bottom_deck`
enum class LhsBottom : u8 { None = 0, Text = 1, Progress = 2 };

// A slide runs from one end to the other; the content is in place at both, and out of sight at 0.
// The opacity of the headline and of the bottom line follows the same course.
inline constexpr i32 kSlideEnd = 100;

inline constexpr i32 kLhsProgressFull = 200;
inline constexpr i32 kEconomyBarFull = 79;

// `trip_layout` and `fuel_layout`. Only the economy page has the third.
enum class PageLayout : u8 { America = 0, International = 1, InstantValue = 2 };

// `lhs_shared_deck`: what the shared three-line page is about.
enum class SharedLinesKind : u8 { Plain = 0, RestrictedKey = 1, TyreCalibration = 4 };

// `lhs_popup_progress_deck`
enum class PopupProgress : u8 { None = 0, Segmented = 2, Continuous = 4 };
inline constexpr i32 kPopupSegments = 5;
inline constexpr i32 kPopupProgressFull = 236;
