// What the entertainment pages and their menu ask of the infotainment unit. Logic task only.
#pragma once

#include "infrastructure/sbus/send.h"

enum class EntCommand : u8 {
    Am1 = 0,
    AmAuto = 1,
    Fm1 = 2,
    Fm2 = 3,
    FmAuto = 4,
    Satellite1 = 5,
    Satellite2 = 6,
    Satellite3 = 7,
    Dab1 = 8,
    Dab2 = 9,
    Dab3 = 10,
    Cd = 11,
    ListEntry = 12, // the argument is the entry, from 1
    TuneDown = 13,
    TuneUp = 14,
};

inline void EntSendCmd(EntCommand command, u32 argument = 0) {
    sbus::send({{Signal::EntertainCmd, static_cast<u32>(command)},
                {Signal::EntertainCmdArgument, argument}});
}

inline void EntSendPleaseWaitCancel() { sbus::send(Signal::EntertainPleaseWaitCancelCmd, 0); }
