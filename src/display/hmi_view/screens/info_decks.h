// The values that the infotainment pages and popups understand, shared by the views, the logic and
// the design.
#pragma once

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/colour_offset.h"

// `infotainment_tray_content_deck`
enum class InfoContent : i8 {
    None = -1,
    Menu = 0,
    List = 1,
    Source = 2,
    Choices = 3, // the call page and the select list
    Guidance = 4,
    TitleAlt = 5,
    Title = 6,
    Compass = 7,
    EntertainmentMenu = 8,
    DialList = 9,
};

// `infotainment_left_arrow_deck`: where the pad's left button leads.
enum class InfoLeftArrow : u8 { None = 0, Close = 1, Back = 2 };

inline constexpr std::size_t kInfoListRows = 4;
inline constexpr std::size_t kInfoChoices = 3;
inline constexpr std::size_t kSourceLines = 4;
inline constexpr std::size_t kSourceBanks = 3;

// A row's status tells both its look and whose colours it wears. A row of a message, which is
// nobody's, has the status 0. The colour offset comes on top.
inline constexpr i32 kStatusesPerMode = 20;

constexpr i32 infoRowStatus(InfotainmentMode mode, RowStatus status) {
    return kStatusesPerMode * static_cast<i32>(mode) + static_cast<i32>(status);
}

// The widths, in pixels, that the views give to texts.
inline constexpr i32 kInfoWidthBesideArrow = 230;
inline constexpr i32 kInfoRowWidth = 250;
inline constexpr i32 kSourceLineWidth = 270;
inline constexpr i32 kDialEntryWidth = 175;
inline constexpr i32 kCallerWidth = 262; // the call's duration comes off these two
inline constexpr i32 kCallerWidthBesideIcon = 225;
inline constexpr i32 kPopupLineWidth = 244;
inline constexpr i32 kPopupLineWidthWithIcon = 280;

// `entertainment_mode`
enum class SourceMode : u8 { Playing = 0, Tuning = 1, Announcement = 2 };

// `entertainment_icon_deck`
enum class SourceIcon : u8 { None = 0, Rds = 1, Satellite = 2, HdRadio = 3, Tuner = 4 };

// The kind of a number, and on the left of a dial list's row what became of the last call.
enum class PhoneIcon : u8 {
    None = 0,
    Mobile = 1,
    Home = 2,
    Work = 3,
    Received = 4,
    Dialled = 5,
    Missed = 6,
};

// `navigation_icons_deck`
// clang-format off
enum class TurnIcon : u8 {
    Straight, BearRight, Right, SharpRight, UTurnRight, UTurnLeft, SharpLeft, Left, BearLeft,
    KeepLeft, KeepRight, KeepMiddle,
    ExitLeft, ExitRight, MergeLeft, MergeRight, EndOfRoadLeft, EndOfRoadRight,
    LaneLeft, LaneRight, LeftThenRight, RightThenLeft, SecondLeft, SecondRight,
    WaypointAhead, WaypointLeft, WaypointRight,
    Ferry, Tunnel, Motorway,
    DestinationAhead, DestinationLeft, DestinationRight,
    RoundaboutLeft,      JunctionLeft,      UnmappedLeft,
    RoundaboutBearLeft,  JunctionBearLeft,  UnmappedBearLeft,
    RoundaboutStraight,  JunctionStraight,  UnmappedStraight,
    RoundaboutBearRight, JunctionBearRight, UnmappedBearRight,
    RoundaboutRight,     JunctionRight,     UnmappedRight,
    None,
};
// clang-format on

inline constexpr i32 kDistanceBarFull = 85;

// `compass_deck`: the letters on the rose.
enum class CompassLettering : i8 {
    NoHeading = -1,
    English = 0,
    Romance = 1,
    DanishNorwegian = 2,
    Swedish = 3,
    German = 4,
    Dutch = 5,
    Russian = 6,
    Turkish = 8,
    Czech = 9,
    ChineseSimplified = 10,
    ChineseTraditional = 11,
};

// `compass` is the heading in tenths of a degree, less than a turn either side of north.
inline constexpr i32 kCompassTurn = 3600;
inline constexpr u32 kCompassHeadings = 8;

// `inf_pop_content_deck` and `inf_pop_bottom_deck`
enum class InfoPopupContent : u8 { None = 0, Lines = 1, Wait = 2, Destination = 3 };
enum class InfoPopupBottom : u8 { None = 0, Answers = 1, Progress = 2, Destination = 3 };

inline constexpr i32 kWaitFrames = 12;
inline constexpr i32 kInfoProgressFull = 1000;
