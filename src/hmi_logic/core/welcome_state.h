// The vehicle's welcome and farewell sequence. The vehicle runs it; the cluster only follows, and
// mostly by groups of states. Logic task only.
#pragma once

#include <initializer_list>

#include "platform/types.h"

// The values serve as bit positions in WelcomeStates, so they must stay below 32. 1, 6 and 7 have
// no name, but a signal cast to this type may still hold them.
enum class WelcomeState : u8 {
    Asleep = 0,
    Approach = 2,
    Entry = 3,
    Seated = 4,
    WelcomeExpired = 5,
    Intro = 8,
    Driving = 9,
    DrivingAfterRestart = 10,
    Farewell = 11,
    Exit = 12,
    FarewellExpired = 13,
    FarewellResumed = 14,
    RemoteStarted = 15,
    DrivingAfterRemoteStart = 16,
};

// A set held as a mask with one bit per state, which makes the lookup a single test. kWelcoming
// holds states 2, 3 and 4: 4 + 8 + 16 = 28.
class WelcomeStates {
public:
    constexpr WelcomeStates() = default; // every state, the unnamed ones too
    constexpr WelcomeStates(std::initializer_list<WelcomeState> states) {
        for (const WelcomeState state : states) {
            mMembers |= bitOf(state);
        }
    }

    constexpr bool contains(WelcomeState state) const {
        // An empty mask stands for every state, so a set that matches nothing cannot be expressed.
        return mMembers == 0 || (mMembers & bitOf(state)) != 0;
    }

private:
    static constexpr u32 bitOf(WelcomeState state) {
        // The bound also keeps the shift in range. States above 16 get no bit and match only the
        // set of every state. If DrivingAfterRemoteStart stops being the highest state, this has
        // to change too.
        return state <= WelcomeState::DrivingAfterRemoteStart ? 1U << static_cast<u32>(state) : 0;
    }

    u32 mMembers = 0;
};

inline constexpr WelcomeStates kAnyWelcomeState;
inline constexpr WelcomeStates kAsleep{WelcomeState::Asleep};
inline constexpr WelcomeStates kWelcoming{WelcomeState::Approach, WelcomeState::Entry,
                                          WelcomeState::Seated};
inline constexpr WelcomeStates kWelcomeOver{WelcomeState::Asleep, WelcomeState::WelcomeExpired};
inline constexpr WelcomeStates kDriving{WelcomeState::Driving, WelcomeState::DrivingAfterRestart,
                                        WelcomeState::DrivingAfterRemoteStart};
inline constexpr WelcomeStates kLeaving{WelcomeState::Farewell, WelcomeState::Exit,
                                        WelcomeState::FarewellResumed};
inline constexpr WelcomeStates kFarewellOver{WelcomeState::Asleep, WelcomeState::FarewellExpired};
// The union of kWelcomeOver and kFarewellOver.
inline constexpr WelcomeStates kDormant{WelcomeState::Asleep, WelcomeState::WelcomeExpired,
                                        WelcomeState::FarewellExpired};
