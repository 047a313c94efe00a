// The signals of the odometer, the trip computer and the fuel economy pages. The frame
// handlers write them and the charts read them, all in the logic task.
#pragma once

#include "platform/types.h"

enum class OdometerStatus : u8 { Valid = 0, Unknown = 1, Error = 2 };

// Odometer and trips
inline u32 u32Odo = 0;           // tenths
inline u8 u8OdoStatus = 0;       // an OdometerStatus
inline u8 u8OdoUnits = 0;        // 0 miles, 1 kilometres
inline u32 u32TripADistance = 0; // tenths
inline u8 u8TripADistanceStatus = 0;
inline u16 u16TripATimeHours = 0;
inline u8 u8TripATimeMinutes = 0;
inline u8 u8TripATimeSeconds = 0;
inline u8 u8TripATimeStatus = 0;
inline u32 u32TripAFuelUsed = 0;
inline u8 u8TripAFuelUsedStatus = 0;
inline u16 u16TripAAvgFuel = 0; // tenths
inline u8 u8TripAAvgFuelStatus = 0;
inline u16 u16TripAAvgSpeed = 0;
inline u8 u8TripAAvgSpeedStatus = 0;
inline u8 u8TripAStatus = 0;
inline u32 u32TripBDistance = 0; // tenths
inline u8 u8TripBDistanceStatus = 0;
inline u16 u16TripBTimeHours = 0;
inline u8 u8TripBTimeMinutes = 0;
inline u8 u8TripBTimeSeconds = 0;
inline u8 u8TripBTimeStatus = 0;
inline u32 u32TripBFuelUsed = 0;
inline u8 u8TripBFuelUsedStatus = 0;
inline u16 u16TripBAvgFuel = 0; // tenths
inline u8 u8TripBAvgFuelStatus = 0;
inline u16 u16TripBAvgSpeed = 0;
inline u8 u8TripBAvgSpeedStatus = 0;
inline u8 u8TripBStatus = 0;
inline u8 u8FEMetricUnitsConfig = 0; // 0 km/l, 1 l/100 km

inline OdometerStatus odometerStatus() { return OdometerStatus{u8OdoStatus}; }

// Fuel economy
inline u8 u8FuelHistoryDurationStatus = 0;
inline u16 u16FuelAFE = 0; // average, tenths
inline u16 u16FuelIFE = 0; // instantaneous, tenths
inline u16 u16FuelDTE = 0; // distance to empty
inline u8 u8FuelHistoryBarGraph1 = 0;
inline u8 u8FuelHistoryBarGraph2 = 0;
inline u8 u8FuelHistoryBarGraph3 = 0;
inline u8 u8FuelHistoryBarGraph4 = 0;
inline u8 u8FuelHistoryBarGraph5 = 0;
inline u8 u8FuelHistoryBarGraphStatus1 = 0;
inline u8 u8FuelHistoryBarGraphStatus2 = 0;
inline u8 u8FuelHistoryBarGraphStatus3 = 0;
inline u8 u8FuelHistoryBarGraphStatus4 = 0;
inline u8 u8FuelHistoryBarGraphStatus5 = 0;
inline u8 u8FuelUnits = 0;       // 0 imperial, 1 metric
inline u8 u8FuelMetricUnits = 0; // 0 km/l, 1 l/100 km
inline u8 u8FuelAFEStatus = 0;
inline u8 u8FuelIFEStatus = 0;
inline u8 u8FuelDTEStatus = 0;
inline u16 u16AverageSpeed = 0;     // tenths
inline u8 u8FuelIFEDisplayType = 0; // 1: per hour, while standing
