// The records of the fixed telltales and the gear indicator. Logic task only.
#pragma once

#include "infrastructure/sbus/frames.h"

// Each keeps its frame's record, and shows it once the initial state is complete.
void DecodeTelltaleInitFrame(sbus::FrameBytes frame);
void DecodeClusterInitFrame(sbus::FrameBytes frame);
void DecodeGearInitFrame(sbus::FrameBytes frame);

// Gives a lit parking-brake telltale the symbol of the vehicle's market.
void MapEbrakeEceConfig();
void PushTelltaleConfig();

// Shows all three records.
void pushIndicators();
