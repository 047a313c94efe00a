// The records of the seat-belt and tyre-pressure pages, which appear both as warning popups and in
// the menu.
#pragma once

#include "display/hmi_view/screens/warning_decks.h"
#include "display/hmi_view/wide_text.h"

// A seat's deck. The rear seats have three bits; all that is above Unbuckled shows as Unknown.
enum class SeatState : u8 { Empty = 0, Buckled = 1, Unbuckled = 2, Unknown = 3 };

// A tyre's deck.
enum class TyreState : u8 { Normal = 0, Low = 1 };

inline constexpr std::size_t kSeatCount = 8;
inline constexpr std::size_t kTyreCount = 4;

struct tRbmPage {
    Line headline{};
    WarningBackground background{}; // of the popup
    u8 seatLayout = 0;
    u8 beltCount = 0;
    // Row by row from the driver's side: front driver and passenger, then twice driver's side,
    // middle and passenger's side.
    std::array<SeatState, kSeatCount> seats{};

    bool operator==(const tRbmPage&) const = default;
};

struct tTpmsPage {
    Line headline{};
    WarningBackground background{}; // of the popup
    Line units{};
    // Left front, left rear, right front, right rear.
    std::array<Line, kTyreCount> pressures{};
    std::array<TyreState, kTyreCount> tyres{};
    // The recommended pressures. One that holds for both axles is in `rearPlacard`.
    Line frontPlacard{};
    Line rearPlacard{};
    Line placardLabel{};

    bool operator==(const tTpmsPage&) const = default;
};
