// The frames of the cluster's face: power, telltales, gear, gauges, read-outs, configuration and
// the factory's tests. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

void HmiRxPower(sbus::FrameBytes frame);
void HmiRxWelcome(sbus::FrameBytes frame);
void HmiRxFlashingTt(sbus::FrameBytes frame);
void HmiRxNonFreqChangingTt(sbus::FrameBytes frame);
void HmiRxGear(sbus::FrameBytes frame);
void HmiRxGauge(sbus::FrameBytes frame);
void HmiRxGaugeXyOffset(sbus::FrameBytes frame);
void HmiRxOat(sbus::FrameBytes frame);
void HmiRxCompass(sbus::FrameBytes frame);
void HmiRxHmiConfig(sbus::FrameBytes frame);
void HmiRxLastScreen(sbus::FrameBytes frame);
void HmiRxMiniSpi(sbus::FrameBytes frame);
void HmiRxSelfTest(sbus::FrameBytes frame);
void HmiRxEolTestAndCal(sbus::FrameBytes frame);
