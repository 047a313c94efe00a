// The values that the driver-assist page understands, shared by the view, the logic and the design.
#pragma once

#include <array>

#include "platform/types.h"

// `das_car_deck`: what fills the speedometer. With None the dial stays closed, though the set speed
// and the signs may still show.
enum class DasContent : u8 { None = 0, Road = 1, DigitalSpeed = 2 };

// `das_layout`
enum class DasLayout : u8 { Simple = 0, RoomForSigns = 1 };

// `das_telltale_1_deck`. The automatic limiter takes its speed from the traffic signs.
enum class DasTelltale : u8 {
    None = 0,
    AdaptiveCruiseStandby = 3,
    CruiseActive = 5,
    CruiseStandby = 6,
    LimiterStandby = 7,
    LimiterActive = 8,
    AdaptiveCruiseActive = 9,
    AutomaticLimiterStandby = 12,
    AutomaticLimiterActive = 13,
};

// `das_lane_left_assist_deck`, `das_lane_right_assist_deck`
enum class DasLane : u8 { None = 0, NotFound = 1, Tracked = 2, Steering = 3, Departing = 4 };

// `das_distance_active_deck`: the gap set for adaptive cruise, or the one that is measured.
enum class DasDistance : u8 { None = 0, Active = 1, Standby = 2, TooClose = 3, Measured = 4 };

// `das_acc_distance_pos_anim` counts from 0, the shortest gap.
inline constexpr int kDasGapSettings = 4;

// `das_lim_distance_bar_inactive`
enum class DasTextStyle : u8 { None = 0, Normal = 2, Alert = 3 };

// `das_car_in_front_yorigin`, in pixels: the lower, the further away.
inline constexpr i32 kCarAheadWithText = -55;
inline constexpr i32 kCarAheadWithoutText = -30;

// The same for each value of `das_dia_deck`. The first two mean that nothing is within range.
inline constexpr std::array<i32, 16> kCarAheadByDistance{-84, -84, -1,  -1,  -1,  -6,  -6,  -11,
                                                         -11, -15, -15, -21, -21, -26, -26, 0};

// `tsr_deck`
enum class DasSigns : u8 { None = 0, Navigation = 1, Camera = 2 };

// A conditional sign has a plate beneath it, and holds only in the wet, at night or the like.
enum class SpeedSign : u8 { Unknown = 0, Limit = 1, ConditionalLimit = 2, EndOfLimit = 3 };

// The cards of `tsr2_deck` that come before the speed signs. Each is followed by its mirror image,
// for left-hand traffic.
enum class NoPassingSign : u8 {
    None = 0,
    Cars = 1,
    CarsConditional = 3,
    CarsEnded = 5,
    Lorries = 7,
    LorriesConditional = 9,
    LorriesEnded = 11,
};

constexpr NoPassingSign forLeftHandTraffic(NoPassingSign sign) {
    return static_cast<NoPassingSign>(static_cast<u8>(sign) + 1);
}

// The card of a speed sign in `tsr1_deck` and `tsr2_deck`.
constexpr i32 signCard(SpeedSign sign) {
    constexpr i32 kFirstSpeedSign = 13;
    return kFirstSpeedSign + static_cast<i32>(sign);
}
