// Road signs as the camera reports them, for the traffic-sign page and for driver assist.
#pragma once

#include "design/widgets.h"

namespace design {

struct SignPlace {
    Point centre;
    int diameter = 0;
    int fontSize = 0; // of the speed; a little under half the diameter
};

// The marks of signStatus reach this far beyond the sign.
inline constexpr int kSignHalo = 8;

// `speedName` is sent the speed as a number.
void speedLimitSign(Group group, const SignPlace& place, const std::string& speedName);
void endOfLimitSign(Group group, const SignPlace& place, const std::string& speedName);

struct NoPassing {
    bool lorries = false;
    bool ended = false;
    bool leftHandTraffic = false;
};
void noPassingSign(Group group, const SignPlace& place, NoPassing kind);

// Stands in for a sign while none is known.
void unknownSign(Group group, const SignPlace& place);

// The plate under a sign, with the symbol of the condition under which the sign holds.
void signPlate(Group group, Box plate, const std::string& symbol);

// Rings a sign according to its SignStatus. Returns the group for the sign itself, which is dimmed
// while `agedName` is 1.
Group signStatus(Group group, const SignPlace& place, const std::string& statusName,
                 const std::string& agedName);

} // namespace design
