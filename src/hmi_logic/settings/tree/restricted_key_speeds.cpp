#include "hmi_logic/settings/tree/restricted_key_speeds.h"

#include <algorithm>

namespace {

using settings::SpeedBand;

// Two markets have a choice of limits. The others have the highest one only.
constexpr u8 kMarketFrom60 = 1;
constexpr u8 kMarketFrom55 = 2;
constexpr u8 kMarketAt85 = 4;

constexpr u8 kHighestLimit = 3;
constexpr u8 kNoLimit = 4;
constexpr u8 kHighestWarning = 2;

} // namespace

u8 stg_GetNovixMaxSpeedStatus() {
    const bool hasChoice = u8StgNovixSpeedMarketStatus == kMarketFrom60 ||
                           u8StgNovixSpeedMarketStatus == kMarketFrom55;
    return hasChoice || u8StgNovixMaxSpeedStatus == kNoLimit ? u8StgNovixMaxSpeedStatus
                                                             : kHighestLimit;
}

SpeedBand stg_GetNovixSpeedBand() {
    const u8 market = u8StgNovixSpeedMarketStatus;
    switch (stg_GetNovixMaxSpeedStatus()) {
    case 0: return market == kMarketFrom55 ? SpeedBand::Mph55 : SpeedBand::Mph60;
    case 1: return SpeedBand::Mph65;
    case 2: return SpeedBand::Mph75;
    case kHighestLimit: return market == kMarketAt85 ? SpeedBand::Mph85 : SpeedBand::Mph80;
    default: return SpeedBand::None;
    }
}

u8 settings::highestWarningOffered() {
    switch (stg_GetNovixSpeedBand()) {
    case SpeedBand::Mph55: return 0;
    case SpeedBand::Mph60:
    case SpeedBand::Mph65: return 1;
    default: return kHighestWarning;
    }
}

u8 stg_GetNovixSpeedWrnStatus() {
    const u8 warning = u8StgNovixSpeedWrnStatus;
    return warning > kHighestWarning ? warning
                                     : std::min(warning, settings::highestWarningOffered());
}
