// The telltales at the bottom of the tachometer: two that cycle and four with a place of their own.
// The fuel gauge's warning colour comes with the latter. Called by the logic task.
#pragma once

#include <array>

#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/screens/warning_decks.h"

enum class AutoHold : u8 { Off = 0, Active = 1, Fault = 2 };

struct tRttIndicators {
    bool engineOverheated = false; // not drawn here
    FuelColour fuelColour{};
    bool autoHighBeam = false;
    TelltaleCode automaticShift{}; // gives way to the overspeed telltale
    bool overspeed = false;
    AutoHold autoHold{};
    u8 manualShift = 0;

    bool operator==(const tRttIndicators&) const = default;
};

void HmiViewRttCycleSet(const std::array<TelltaleCode, 2>& codes);
void HmiViewRttIndicatorsSet(const tRttIndicators& indicators);

FuelColour HmiViewFuelColourStateGet();
