// The read-outs around the dials. Called by the logic task.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/wide_text.h"

struct OdometerText {
    WideText<9> value{};
    WideText<9> prefix{}; // the leading zeros, drawn dimmed
    WideText<4> units{};
};

using TemperatureText = WideText<5>;

struct OutsideTemperatureText {
    TemperatureText text{};
    OatUnits units = OatUnits::None;
};

using CompassText = WideText<3>;

struct tDriveModeView {
    u32 graphic = 0;    // card of `drive_mode_deck`, 0 to 3
    u32 textStatus = 0; // card of `drive_mode_text_status`, 0 or 1
    Line comfort{};
    Line sport{};
};

void HmiViewOdometerSet(const OdometerText& odometer);
void HmiViewOdometerShow(bool shown);
// Lets go of the odometer's three texts once the player has stopped.
void HmiViewOdometerClear();
void HmiViewOatSet(const OutsideTemperatureText& temperature);
void HmiViewCompassSet(TextView heading);
void HmiViewDriveModeSet(const tDriveModeView& mode);
void HmiViewFuelDteShow(bool shown);

// The side from which texts are read and to which they are aligned.
void HmiViewTextLayoutSet(TextLayout layout);
