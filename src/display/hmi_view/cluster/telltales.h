// The fixed telltales. Called by the logic task.
#pragma once

#include "platform/types.h"

enum class ParkBrakeTelltale : u8 { Off = 0, Standard = 1, Ece = 2 };

// The telltales that may flash; true is lit.
struct tTelltaleConfig {
    bool abs = false;
    bool airbag = false;
    bool leftTurn = false;
    bool malfunction = false;
    bool rightTurn = false;
    bool seatBelt = false;
    bool stabilityControl = false;
    bool stabilityControlOff = false;
    bool lowTyrePressure = false;
    ParkBrakeTelltale electricParkBrake = ParkBrakeTelltale::Off;
    u32 autoStartStop = 0; // card of `auto_start_stop_deck`, 0 to 3
};

// The telltales that change slowly; true is lit. Tow/haul stays dark while wait-to-start is lit.
struct tClusterConfig {
    bool brake = false;
    bool frontFog = false;
    bool lowBeamFault = false;
    bool highBeam = false;
    bool sideMarker = false;
    bool rearFog = false;
    bool waitToStart = false;
    bool towHaul = false;
};

void HmiViewTelltaleConfigSet(const tTelltaleConfig& lit);
void HmiViewClusterConfigSet(const tClusterConfig& lit);
