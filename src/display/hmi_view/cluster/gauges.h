// The pointers and bars of the cluster's face. Called by the logic task.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"

enum class GaugePointer : u8 { Hidden = 0, Shown = 1, Unchanged = 2 };

struct tGaugeValue {
    u32 value = 0;
    GaugeScale scale = GaugeScale::Letters;
    GaugePointer pointer = GaugePointer::Hidden;
};

void HmiViewSpeedometerSet(u32 value);
void HmiViewTachometerSet(u32 value);
void HmiViewRedlineSet(Redline redline);
void HmiViewSecondaryScaleSet(SecondaryScale scale);

void HmiViewFuelGaugeSet(const tGaugeValue& fuel);

// Repaints the fuel bar from the last level and the colour state that the warnings keep.
void HmiViewFuelColourUpdate();

// A temperature beyond the full scale is ignored.
void HmiViewEngineTempSet(const tGaugeValue& temperature);

// Calibration: shifts the tachometer and infotainment layers, or the speedometer's, by some pixels.
void HmiViewGaugeLayerPositionSet(i32 x, i32 y);
void HmiViewSpeedoLayerPositionSet(i32 x, i32 y);
