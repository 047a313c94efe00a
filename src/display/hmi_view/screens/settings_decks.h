// The values that the settings pages understand, shared by the views, the logic and the design.
#pragma once

#include "platform/types.h"

// `settings_lhs_ln*_prefix_deck`: the mark before a row.
enum class RowMark : u8 {
    None = 0,
    NotChosen = 1,
    Chosen = 2,
    On = 3,
    Off = 4,
    Indent = 5, // keeps a plain row in line with its marked neighbours
};

// `ffph_hr_card` and `ffph_min_card`
enum class ClockCard : u8 { Edited = 0, Waiting = 1 };

// `speed_offset_range`
enum class OffsetRange : u8 { AtLowerLimit = 0, Between = 1, AtUpperLimit = 2 };

// `speed_offset_sign_deck`
enum class OffsetSign : i8 { Minus = -1, Plus = 1 };

// `driver_monitoring_cursor`, and the vehicle's driver-monitoring status.
enum class Alertness : u8 {
    Unknown = 0,
    Level1 = 1, // needs a rest now
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    NoUpdate = 6,
    Level6 = 7, // fully alert
    SwitchedOff = 8,
    Fault = 9,
    Paused = 10, // the view goes on showing the last level, greyed
    PausedWithoutLevel = 11,
};

inline constexpr Alertness kAlertnessLevels[] = {Alertness::Level1, Alertness::Level2,
                                                 Alertness::Level3, Alertness::Level4,
                                                 Alertness::Level5, Alertness::Level6};

// Added to a level to grey it.
inline constexpr i32 kPausedLevelOffset = 20;

// `vantor_awd_*_value`
inline constexpr i32 kTorqueBarFull = 50;

// `grd_mode`
enum class TerrainMode : u8 { None = 0, Normal = 1, Slippery = 2, Sand = 3, Mud = 4, Rocks = 5 };

// `tsr*_iod_deck`
enum class TrafficSign : u8 {
    None = 0,
    NoPassing = 1,
    NoPassingEnded = 2,
    NoLorryPassing = 3,
    NoLorryPassingEnded = 4,
    // The same four where speeds are in miles and traffic keeps left.
    KeepLeftNoPassing = 5,
    KeepLeftNoPassingEnded = 6,
    KeepLeftNoLorryPassing = 7,
    KeepLeftNoLorryPassingEnded = 8,
    SpeedLimit = 9,
    SpeedLimitEnded = 10,
};

// `tsr*_iod_restriction_deck`: the plate under a sign.
enum class SignRestriction : u8 { None = 0, Other = 1, Rain = 2, Snow = 3, Trailer = 4, Time = 5 };
