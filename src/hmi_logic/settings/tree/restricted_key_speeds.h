// The speed limit and the speed warning of a restricted key. The market decides which limits there
// are, and the limit which warnings: only those below it. Logic task only.
#pragma once

#include "hmi_logic/settings/tree/availability.h"

namespace settings {

// The speed that the limit in force stands for.
enum class SpeedBand : u8 { None, Mph55, Mph60, Mph65, Mph75, Mph80, Mph85 };

enum class SpeedUnit : u8 { Mph, Kmh };

inline SpeedUnit speedUnit() { return isDistanceInMiles() ? SpeedUnit::Mph : SpeedUnit::Kmh; }

u8 highestWarningOffered();

} // namespace settings

// The two settings as the menu shows them: a value that is not on offer reads as the nearest one.
u8 stg_GetNovixMaxSpeedStatus();
u8 stg_GetNovixSpeedWrnStatus();

settings::SpeedBand stg_GetNovixSpeedBand();

template <settings::SpeedUnit Unit, u8... Markets>
bool stg_IsNovixMaxSpeedItemAvailable() {
    return u8StgNovixSpeedLimiterConfig == 0 && settings::speedUnit() == Unit &&
           ((u8StgNovixSpeedMarketStatus == Markets) || ...);
}

template <settings::SpeedUnit Unit, u8 Warning>
bool stg_IsNovixSpeedWrnItemAvailable() {
    return u8StgNovixSpeedWrnConfig == 0 && settings::speedUnit() == Unit &&
           Warning <= settings::highestWarningOffered();
}
