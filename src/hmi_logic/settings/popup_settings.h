// The two settings that a warning popup offers as well as the menu. Logic task only.
#pragma once

#include "hmi_logic/core/signals/settings_signals.h"
#include "infrastructure/sbus/send.h"

inline u8 stg_GetRearParkAidStatus() { return u8StgRearParkAidStatus; }
inline void stg_SendRearParkAidCmd(u8 value) { sbus::send(Signal::StgRearParkAidCmd, value); }

inline u8 stg_GetPerimeterAlarmGuardStatus() { return u8StgPerimeterAlarmGuardStatus; }
inline void stg_SendPerimeterAlarmGuardCmd(u8 value) {
    sbus::send(Signal::StgPerimeterAlarmGuardCmd, value);
}
