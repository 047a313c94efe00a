// What there is to know about each of the 294 warnings: the bit that raises it, when it counts, how
// it sounds, how it goes away and what its popup shows. Logic task only.
#pragma once

#include <array>

#include "display/hmi_view/screens/warning_decks.h"
#include "hmi_logic/warnings/warning_ids.h"
#include "text_ids.h"

namespace warnings {

// A set of ignition positions, one bit for each.
using IgnitionMask = u8;

inline constexpr IgnitionMask kOff = 1;
inline constexpr IgnitionMask kAccessory = 2;
inline constexpr IgnitionMask kRun = 4;
inline constexpr IgnitionMask kStart = 8;
inline constexpr IgnitionMask kIgnitionOff = kOff | kAccessory;
inline constexpr IgnitionMask kIgnitionOn = kRun | kStart;
inline constexpr IgnitionMask kAlways = kIgnitionOff | kIgnitionOn;

// A signal global of either width.
class Input {
public:
    constexpr Input() = default;
    constexpr Input(const u8* global) : mNarrow(global) {}
    constexpr Input(const u16* global) : mWide(global) {}

    bool isSet(u8 bit) const {
        return (((mNarrow != nullptr ? *mNarrow : *mWide) >> bit) & 1) != 0;
    }

private:
    const u8* mNarrow = nullptr;
    const u16* mWide = nullptr;
};

enum class Type : u8 {
    Acknowledgeable = 1, // goes with OK, or when its condition ends
    Timed = 2,           // stays until OK or the end of its duration, even if its condition ends
    Persistent = 3,      // goes only when its condition ends
};

enum class Chime : u8 {
    None = 0,
    Urgent = 1,
    Caution = 2,
    Information = 3,
    SeatBelt = 4,
    StartStop = 5,
    LowFuel = 6,
    Overspeed = 7,
};

enum class PopupKind : u8 {
    ThreeLines,
    FourLines,
    Progress, // up to four lines over the bar of a timed warning
    // These have a value of the vehicle's in their text.
    CountdownThreeLines,
    CountdownFourLines,
    SpeedLimit,
    KeypadCode,
    MemorySeat,
    DistanceToEmpty,
    // These are pictures; the text is their headline.
    Dimming,
    RearSeatBelts,
    TyrePressures,
    // Drawn by the interactive-warnings chart.
    Interactive,
};

struct Popup {
    PopupKind kind{};
    WarningBackground background{};
    WarningIcon icon{};
    Text text = Text::Blank;
    u8 textLines = 1; // of the text's field
};

struct WarningDefinition {
    WrnId id = 0;
    Input input{};
    u8 bit = 0;
    IgnitionMask ignition = kIgnitionOn; // in which it is evaluated and may be shown
    Chime chime = Chime::None;
    bool persistent = false;
    u8 seconds = 0; // for which a timed warning is shown
    Popup popup{};

    constexpr Type type() const {
        if (persistent) {
            return Type::Persistent;
        }
        return seconds != 0 ? Type::Timed : Type::Acknowledgeable;
    }
    constexpr u32 durationMs() const { return seconds * 1000U; }
};

} // namespace warnings

// By id. Record 0 stands for "no warning" and is never displayable.
extern const std::array<warnings::WarningDefinition, kWarningCount + 1> tWrnProperties;
