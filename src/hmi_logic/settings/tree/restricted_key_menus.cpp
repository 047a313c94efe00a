// The branch of the settings menu that says what the driver of a restricted key may do.
#include "hmi_logic/settings/tree/info_objects.h"
#include "hmi_logic/settings/tree/menu_tree.h"
#include "hmi_logic/settings/tree/value_records.h"

namespace settings {

using enum SpeedUnit;

// clang-format off
constexpr tStgMenu stStgMenuNovixRescor{Text::StgEmergencyCall, {
    choice(Text::StgAlwaysOn,      stNovixRescor, 0, present<u8StgNovixEmergencyAssistConfig>),
    choice(Text::StgDriverChooses, stNovixRescor, 1, present<u8StgNovixEmergencyAssistConfig>),
}};

constexpr tStgMenu stStgMenuNovixDoNotDisturb{Text::StgDoNotDisturb, {
    choice(Text::StgAlwaysOn,      stNovixDoNotDisturb, 0, present<u8StgNovixDoNotDisturbConfig>),
    choice(Text::StgDriverChooses, stNovixDoNotDisturb, 1, present<u8StgNovixDoNotDisturbConfig>),
}};

constexpr tStgMenu stStgMenuNovixGripfast{Text::StgTractionControl, {
    choice(Text::StgAlwaysOn,      stNovixGripfast, 0, present<u8StgNovixTractionControlConfig>),
    choice(Text::StgDriverChooses, stNovixGripfast, 1, present<u8StgNovixTractionControlConfig>),
}};

// The numbers after the unit are the markets that offer the limit.
constexpr tStgMenu stStgMenuNovixMaxSpeed{Text::StgMaxSpeed, {
    choice(Text::Stg55Mph,  stNovixMaxSpeed, 0, stg_IsNovixMaxSpeedItemAvailable<Mph, 2>),
    choice(Text::Stg60Mph,  stNovixMaxSpeed, 0, stg_IsNovixMaxSpeedItemAvailable<Mph, 1>),
    choice(Text::Stg65Mph,  stNovixMaxSpeed, 1, stg_IsNovixMaxSpeedItemAvailable<Mph, 1, 2>),
    choice(Text::Stg75Mph,  stNovixMaxSpeed, 2, stg_IsNovixMaxSpeedItemAvailable<Mph, 1, 2>),
    choice(Text::Stg80Mph,  stNovixMaxSpeed, 3, stg_IsNovixMaxSpeedItemAvailable<Mph, 0, 1, 2, 3, 5, 6, 7>),
    choice(Text::Stg85Mph,  stNovixMaxSpeed, 3, stg_IsNovixMaxSpeedItemAvailable<Mph, 4>),
    choice(Text::Stg90Kmh,  stNovixMaxSpeed, 0, stg_IsNovixMaxSpeedItemAvailable<Kmh, 2>),
    choice(Text::Stg100Kmh, stNovixMaxSpeed, 0, stg_IsNovixMaxSpeedItemAvailable<Kmh, 1>),
    choice(Text::Stg105Kmh, stNovixMaxSpeed, 1, stg_IsNovixMaxSpeedItemAvailable<Kmh, 1, 2>),
    choice(Text::Stg120Kmh, stNovixMaxSpeed, 2, stg_IsNovixMaxSpeedItemAvailable<Kmh, 1, 2>),
    choice(Text::Stg130Kmh, stNovixMaxSpeed, 3, stg_IsNovixMaxSpeedItemAvailable<Kmh, 0, 1, 2, 3, 5, 6, 7>),
    choice(Text::Stg140Kmh, stNovixMaxSpeed, 3, stg_IsNovixMaxSpeedItemAvailable<Kmh, 4>),
    choice(Text::StgOff,    stNovixMaxSpeed, 4, present<u8StgNovixSpeedLimiterConfig>),
}};

constexpr tStgMenu stStgMenuNovixSpeedWrn{Text::StgSpeedWarning, {
    choice(Text::Stg45Mph,  stNovixSpeedWrn, 0, stg_IsNovixSpeedWrnItemAvailable<Mph, 0>),
    choice(Text::Stg55Mph,  stNovixSpeedWrn, 1, stg_IsNovixSpeedWrnItemAvailable<Mph, 1>),
    choice(Text::Stg65Mph,  stNovixSpeedWrn, 2, stg_IsNovixSpeedWrnItemAvailable<Mph, 2>),
    choice(Text::Stg75Kmh,  stNovixSpeedWrn, 0, stg_IsNovixSpeedWrnItemAvailable<Kmh, 0>),
    choice(Text::Stg90Kmh,  stNovixSpeedWrn, 1, stg_IsNovixSpeedWrnItemAvailable<Kmh, 1>),
    choice(Text::Stg105Kmh, stNovixSpeedWrn, 2, stg_IsNovixSpeedWrnItemAvailable<Kmh, 2>),
    choice(Text::StgOff,    stNovixSpeedWrn, 3, present<u8StgNovixSpeedWrnConfig>),
}};

constinit const tStgMenu stStgMenuNovix{Text::StgRestrictedKey, {
    page(Text::StgKeyStatus,          stStgNovixInfo,             isSet<u8StgNovixConfig>),
    page(Text::StgCreateKey,          stStgNovixCreate,           present<u8StgNovixCreateConfig>),
    submenu(Text::StgEmergencyCall,   stStgMenuNovixRescor,       present<u8StgNovixEmergencyAssistConfig>),
    submenu(Text::StgDoNotDisturb,    stStgMenuNovixDoNotDisturb, present<u8StgNovixDoNotDisturbConfig>),
    submenu(Text::StgTractionControl, stStgMenuNovixGripfast,     present<u8StgNovixTractionControlConfig>),
    submenu(Text::StgMaxSpeed,        stStgMenuNovixMaxSpeed,     present<u8StgNovixSpeedLimiterConfig>),
    submenu(Text::StgSpeedWarning,    stStgMenuNovixSpeedWrn,     present<u8StgNovixSpeedWrnConfig>),
    onOff(Text::StgVolumeLimit,       stNovixVolumeLimit, kOnIs1, present<u8StgNovixVolLimitConfig>),
    page(Text::StgClearKeys,          stStgNovixClear,            present<u8StgNovixClearConfig>),
}};
// clang-format on

} // namespace settings
