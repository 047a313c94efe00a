// The pages that rows of the menu open.
#pragma once

#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/settings/pages/heater_time_page.h"
#include "hmi_logic/settings/tree/menu_tables.h"

namespace settings {

// These objects are inline, so all files that include them share one object and one address. Where
// no more is given, a page is never greyed and its row uses the fixed text.
inline constexpr tStgInfoObject stStgNovixCreate{enuStgItemKind::NovixCreate};
inline constexpr tStgInfoObject stStgNovixClear{enuStgItemKind::NovixClear};
inline constexpr tStgInfoObject stTpmsCalOverlay{enuStgItemKind::TpmsCalibration};
inline constexpr tStgInfoObject stStgOilLifeReset{enuStgItemKind::OilLifeReset};
// Greyed while the modify status is non-zero. This is separate from the row's availability, so the
// row can stay listed.
inline constexpr tStgInfoObject stStgNeutralTow{.kind = enuStgItemKind::NeutralTow,
                                                .greyed = isSet<u8StgNeutralTowModifyStatus>};

// The km/h and mph rows share the two threshold objects; the unit is not part of them.
inline constexpr tStgInfoObject stStgTsrThreshold1{enuStgItemKind::TsrThreshold1};
inline constexpr tStgInfoObject stStgTsrThreshold2{enuStgItemKind::TsrThreshold2};
inline constexpr tStgInfoObject stStgIsaThreshold{enuStgItemKind::IsaThreshold};
// The formatter receives the kind, which lets one function serve all three heater times.
inline constexpr tStgInfoObject stStgFohOneTimeLabel{.kind = enuStgItemKind::FohOneTime,
                                                     .label = stg_FormatFohTime};
inline constexpr tStgInfoObject stStgFohTime1Label{.kind = enuStgItemKind::FohTime1,
                                                   .label = stg_FormatFohTime};
inline constexpr tStgInfoObject stStgFohTime2Label{.kind = enuStgItemKind::FohTime2,
                                                   .label = stg_FormatFohTime};

inline constexpr tStgInfoObject stStgDriverMonitoring{enuStgItemKind::DriverMonitoring};
inline constexpr tStgInfoObject stStgNovixInfo{enuStgItemKind::NovixInfo};
inline constexpr tStgInfoObject stSeatbeltInfo{enuStgItemKind::SeatbeltInfo};
// Two driver-assist rows with different texts open this one page.
inline constexpr tStgInfoObject stStgVantorAWD{enuStgItemKind::AwdInfo};
inline constexpr tStgInfoObject stStgTSRIOD{enuStgItemKind::TsrInfo};
inline constexpr tStgInfoObject stTpmsInfo{enuStgItemKind::TpmsInfo};

} // namespace settings
