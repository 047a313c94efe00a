// A warning and its popup share one id, from 1; of two new warnings the lower id is shown first.
// Only the warnings that the code treats in a way of their own have names.
#pragma once

#include "platform/types.h"

using WrnId = u16;

inline constexpr WrnId kNoWarning = 0;
inline constexpr WrnId kWarningCount = 294;

inline constexpr WrnId kDriverDoorWarning = 9;
inline constexpr WrnId kPassengerDoorWarning = 12;
inline constexpr WrnId kBonnetWarning = 13;
inline constexpr WrnId kRearLeftDoorWarning = 14;
inline constexpr WrnId kRearRightDoorWarning = 15;
inline constexpr WrnId kAnyDoorWarning = 16;
inline constexpr WrnId kBootWarning = 17;
inline constexpr WrnId kTailgateGlassWarning = 18;
inline constexpr WrnId kTailgateWarning = 19;
inline constexpr WrnId kOilPressureWarning = 26;
inline constexpr WrnId kEngineOverheatedWarning = 30;
inline constexpr WrnId kAlarmGuardChoice = 36;
inline constexpr WrnId kParkAidChoice = 37;
inline constexpr WrnId kTyrePressureWarning = 41;
inline constexpr WrnId kTyreCheckWarning = 42;
inline constexpr WrnId kRearBeltMonitorWarning = 57;
inline constexpr WrnId kRearBeltUnbuckledWarning = 58;
inline constexpr WrnId kFirstLowFuelWarning = 59;
inline constexpr WrnId kLastLowFuelWarning = 69;
inline constexpr WrnId kVeryLowFuelWarning = 70;
inline constexpr WrnId kFirstDrivelineWarning = 77;
inline constexpr WrnId kLastDrivelineWarning = 79;
inline constexpr WrnId kRestSuggestedWarning = 91;
inline constexpr WrnId kWasherFluidWarning = 92;
inline constexpr WrnId kIdleShutdownWarning = 127;
inline constexpr WrnId kIdleShutdownOverrideWarning = 129;
inline constexpr WrnId kHeaterStopPopup = 163;
inline constexpr WrnId kNeutralTowWarning = 188;
inline constexpr WrnId kNeutralTowRemoveBrakeWarning = 190;
inline constexpr WrnId kTrafficSignWarning = 238;
