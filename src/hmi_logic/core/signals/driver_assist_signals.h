// The signals of cruise control, lane keeping, the speed limiter and the traffic signs. The frame
// handlers write them and the charts read them, all in the logic task.
#pragma once

#include "platform/types.h"

// Driver assist
inline u8 u8DA_ActiveDisplayItem = 0;
// Like the other signals here it is an inline variable: all source files that include the header
// share one object, which holds 0 until something is written to it.
inline u8 u8DA_RTTStatus = 0;
inline u8 u8DA_TextStatus = 0;
inline u8 u8DA_SpeedSetValueStatus = 0;
inline u8 u8DA_SpeedValueUnits = 0;
inline u8 u8DA_SpeedValue = 0;
inline u8 u8DA_ACC_CarPos = 0;
inline u8 u8DA_ACC_BarStatus = 0;
inline u8 u8DA_ACC_LeadVehicleStatus = 0;
inline u8 u8DA_ACC_Speed_Color = 0;
inline u8 u8DA_LaneAssistRTTStatus = 0;
inline u8 u8DA_LeftLaneMarkerStatus = 0;
inline u8 u8DA_RightLaneMarkerStatus = 0;
inline u8 u8DA_NCC_Speed_Color = 0;
inline u8 u8DA_ASLD_RTTStatus = 0;
inline u8 u8DA_ASLD_RTTColor = 0;
inline u8 u8DA_ASLD_SpeedStatus = 0;
inline u8 u8DA_ASLD_SpeedColor = 0;
inline u8 u8DA_ASLD_Speedvalue = 0;
inline u8 u8DA_ASLD_Units = 0;
inline u8 u8DA_ASLD_UnitColor = 0;
inline u8 u8DA_SpeedLimitStatus = 0;
// Sixteen bits, unlike u8DA_SpeedValue and u8DA_ASLD_Speedvalue, which end at 255; copied into a
// u8, 300 would become 44.
inline u16 u16DA_SpeedLimitValue = 0;
inline u8 u8DA_DistanceIndicationStatus = 0;
inline u8 u8DA_DistanceIndicationValue = 0;
inline u8 u8DA_DigitalSpeedStatus = 0;
inline u16 u16DA_DigitalSpeedValue = 0;
inline u8 u8DA_DigitalSpeedUnits = 0;

// Traffic-sign recognition
inline u8 u8TSR_UNITS = 0;
inline u8 u8TSR_DA_NO_PASSING = 0;
inline u8 u8TSR_DA_NO_PASSING_STATUS = 0;
// The DA and IOD forms are separate variables with a status each, so writing one leaves the other
// as it was.
inline u8 u8TSR_IOD_NO_PASSING = 0;
inline u8 u8TSR_IOD_NO_PASSING_STATUS = 0;
inline u8 u8TSR_DA_SPEED_LIMIT1 = 0;
inline u8 u8TSR_DA_SPEED_LIMIT1_STATUS = 0;
inline u8 u8TSR_IOD_SPEED_LIMIT1 = 0;
inline u8 u8TSR_IOD_SPEED_LIMIT1_STATUS = 0;
// There is one value for speed limit 1, whereas its flag and status exist in a DA and an IOD form.
inline u8 u8TSR_SPEED_LIMIT1_VALUE = 0;
inline u8 u8TSR_DA_SPEED_LIMIT2 = 0;
inline u8 u8TSR_DA_SPEED_LIMIT2_STATUS = 0;
inline u8 u8TSR_IOD_SPEED_LIMIT2 = 0;
inline u8 u8TSR_IOD_SPEED_LIMIT2_STATUS = 0;
inline u8 u8TSR_SPEED_LIMIT2_VALUE = 0;
inline u8 u8W1950_status = 0;
