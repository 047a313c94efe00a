// The values that the warning layer and the reconfigurable telltales understand, shared by the
// views, the logic and the design.
#pragma once

#include "platform/types.h"

// `lhs_wrn_bkgnd_deck`
enum class WarningBackground : u8 { None = 0, Amber = 1, Red = 2, Grey = 3 };

// `lhs_wrn_content_deck`
enum class WarningContent : u8 {
    None = 0,
    Text = 1,
    Dimming = 2,
    Choice = 3,
    RearSeatBelts = 4,
    TyrePressures = 5,
};

// `lhs_wrn_bottom_deck`
enum class WarningBottom : u8 { None = 0, Ok = 1, Progress = 2, OkWithText = 3 };

inline constexpr i32 kWarningProgressFull = 200;

// `lhs_wrn_master_icons_deck`. A short text leaves room for the large icon.
enum class WarningIconSize : u8 { None = 0, Regular = 1, Large = 2 };

// `lhs_wrn_icons_deck`
enum class WarningIcon : u8 {
    None = 0,
    EngineOil = 1,
    Battery = 2,
    StartStop = 4,
    WasherFluid = 5,
    Powertrain = 6,
    Brake = 7,
    Coolant = 9,
    LowFuel = 10,
    BootLid = 11,
    Tailgate = 12,
    Bonnet = 13,
    ParkAssist = 14,
    ChildLock = 16,
    HillHold = 18,
    HillDescent = 21,
    CrossTrafficLeft = 23,
    CrossTrafficRight = 24,
    RearParkAid = 25,
    FrontParkAid = 29,
    TerrainNormal = 32,
    TerrainSnow = 33,
    TerrainMud = 34,
    TerrainSand = 35,
    TerrainRock = 36,
    Dimming = 60,
    LaneKeeping = 62,
    Door = 65,
    Stability = 66,
    StabilityOff = 67,
    BlindSpotOff = 68,
    ChangeOil = 69,
    DriverAlertAmber = 70,
    DriverAlertRed = 71,
    CollisionAmber = 72,
    WaterInFuel = 80,
    MemorySeat1 = 81,
    MemorySeat2 = 82,
    MemorySeat3 = 83,
    MemorySeat4 = 84,
    CollisionRed = 90,
    Downshift = 91,
    Hazard = 92,
    SteeringAmber = 93,
    SteeringRed = 94,
    TransmissionRed = 95,
    TransmissionAmber = 96,
    TransmissionGrey = 97,
    ParkAidFault = 98,
};

// `lhs_wrn_select_line_<n>_prefix_deck`
enum class ChoiceMark : u8 { None = 0, Radio = 1, RadioChosen = 2, Box = 3, BoxTicked = 4 };

// `lhs_dimming_mode`. The dimmer's levels are 1 to 12 at night and go on from 13 by day.
enum class DimmingMode : u8 { Day = 0, Night = 1 };

inline constexpr i32 kNightDimmingLevels = 12;
inline constexpr i32 kDayDimmingLevels = 6;

// `rtt_1_deck`, `rtt_2_deck` and the dedicated telltales' decks, but for
// `rtt_upshift_downshift_deck`.
enum class TelltaleCode : u8 {
    None = 0,
    Door = 1,
    OilPressure = 2,
    Charging = 3,
    WaterInFuel = 4,
    Frost = 10,
    Ice = 11,
    WasherFluid = 12,
    ShiftUp = 13,
    Powertrain = 14,
    LaneDepartureOff = 16,
    BlindSpotOff = 17,
    HeaterTimer = 18,
    Heater = 19,
    Tailgate = 20,
    BootLid = 21,
    EngineTemperature = 22,
    AutoHighBeam = 23,
    Bonnet = 24,
    NoBelts = 25, // and so on, one code for each number of buckled belts
    NineBelts = 34,
    Overspeed = 35,
    ShiftDown = 36,
    AutoHoldActive = 37,
    AutoHoldFault = 38,
    SteeringAmber = 39,
    SteeringRed = 40,
    TestMode = 41,
};

inline constexpr u8 kMostBeltsShown = 9;

constexpr TelltaleCode beltCountCode(u8 belts) {
    return static_cast<TelltaleCode>(static_cast<u8>(TelltaleCode::NoBelts) + belts);
}

// `rtt_upshift_downshift_deck`. The two codes are bare arrows; those that follow each name a gear:
// up to 2 ... 6, and down to 1 ... 5.
inline constexpr u8 kShiftUpAdvice = 1;
inline constexpr u8 kShiftDownAdvice = 7;
inline constexpr u8 kLastShiftAdvice = 12;
