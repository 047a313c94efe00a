/*
 * Shows six pages of values that the vehicle reports and the driver cannot change here. Entering a
 * page remembers its kind and draws it, new data draws it again, and releasing Left closes it. The
 * build function picks the page by kind. Four of the builders fill a record from the signals and
 * pass it to showPage, which skips the view if only changes are wanted and the record equals the
 * last one; the all-wheel drive and traffic sign pages are drawn on each call.
 */
#include "hmi_logic/settings/pages/information_pages.h"

#include <algorithm>

#include "display/hmi_view/screens/settings_view.h"
#include "display/hmi_view/screens/vehicle_status_view.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/signals/trip_signals.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/settings/last_page.h"
#include "hmi_logic/settings/pages/traffic_sign_page.h"
#include "hmi_logic/warnings/status_pages.h"

namespace settings {
namespace {

// Equals 999,999.9 after formatting, so a larger distance cannot widen the line.
constexpr u32 kLongestKeyDistance = 9'999'999; // tenths

// Name and mode are kept apart because two names can share one mode: snow and grass both use
// Slippery.
struct Terrain {
    Text name;
    TerrainMode mode;
};

// By the vehicle's code, from 1.
constexpr Terrain kTerrains[] = {
    {Text::StgTerrainNormal, TerrainMode::Normal},  {Text::StgTerrainSnow, TerrainMode::Slippery},
    {Text::StgTerrainSand, TerrainMode::Sand},      {Text::StgTerrainMud, TerrainMode::Mud},
    {Text::StgTerrainGrass, TerrainMode::Slippery}, {Text::StgTerrainRocks, TerrainMode::Rocks},
};

// The translated text itself is the format, so its placeholders must match the values in number,
// type and order in each language.
Line formatted(Text format, auto... values) {
    Line line;
    formatText(line, HmiTextGet(format).data(), values...);
    return line;
}

Text alertnessRemark(Alertness state) {
    switch (state) {
    case Alertness::SwitchedOff: return Text::StgAlertnessOff;
    case Alertness::Fault: return Text::StgAlertnessFault;
    case Alertness::Paused:
    case Alertness::PausedWithoutLevel: return Text::StgAlertnessPaused;
    default: return Text::Blank;
    }
}

void stg_BuildDriverMonitorPage(Redraw when) {
    const Alertness state{u8InfoDriverMonStatus};
    // With NoUpdate nothing is drawn, so whatever was on show stays and the pending transition is
    // not taken.
    if (state != Alertness::NoUpdate) {
        showPage(tDriverMonitorPage{.headline = HmiTextGet(Text::StgAlertness),
                                    .state = state,
                                    .text = HmiTextGet(alertnessRemark(state))},
                 HmiViewDriverMonitoringShow, when);
    }
}

Line restrictedKeyCount() {
    switch (u8InfoNumberOfNovixs) {
    case 0: return HmiTextGet(Text::StgNoRestrictedKeys);
    case 1: return HmiTextGet(Text::StgOneRestrictedKey);
    default: return formatted(Text::StgRestrictedKeys, u8InfoNumberOfNovixs);
    }
}

Line adminKeyCount() {
    // Zero takes the plural text with the number in it; only restricted keys have a text of their
    // own for none.
    return u8InfoNumberOfAdminKeys == 1 ? HmiTextGet(Text::StgOneAdminKey)
                                        : formatted(Text::StgAdminKeys, u8InfoNumberOfAdminKeys);
}

// Without restricted keys the line is absent altogether. With them it is always there, but shows
// dashes while the odometer status is Unknown or Error.
Line restrictedKeyDistance() {
    if (u8InfoNumberOfNovixs == 0) {
        return kAbsentLine;
    }
    Line distance{L"--.-"};
    if (odometerStatus() != OdometerStatus::Unknown && odometerStatus() != OdometerStatus::Error) {
        // The signal counts tenths, so 12345 reads as 1234.5. The value is not converted here;
        // u8OdoUnits only chooses the unit written after it.
        formatTenths(distance, std::min(u32InfoNovixMiles, kLongestKeyDistance));
    }
    return formatted(Text::StgKeyDistance, distance,
                     HmiTextGet(u8OdoUnits == 0 ? Text::UnitMiles : Text::UnitKilometres));
}

void stg_BuildNovixInfoPage(Redraw when) {
    showPage(SettingsMessagePage{.headline = HmiTextGet(Text::StgKeyStatus),
                                 .lines = {restrictedKeyCount(), adminKeyCount(),
                                           restrictedKeyDistance(), kAbsentLine}},
             HmiViewSettingsMessageShow, when);
}

void stg_BuildRbmPage(Redraw when) {
    tRbmPage record{.headline = HmiTextGet(Text::StgSeatBelts)};
    wrn_FillRbmPage(record);
    showPage(record, HmiViewRbmShow, when);
}

void stg_BuildTpmsPage(Redraw when) {
    tTpmsPage record{.headline = HmiTextGet(Text::StgTyrePressure)};
    // The warnings code fills the record, here and for the seat belts, so this page follows the
    // same rules as the warnings.
    wrn_FillTpmsPopup(record, u8TPMSPlacardsInfo);
    showPage(record, HmiViewTyrePressureShow, when);
}

void stg_BuildAwdPage() {
    tAwdPage record{.headline = HmiTextGet(u8StgVantor4WDConfig == 0 ? Text::StgAllWheelDrive
                                                                     : Text::StgFourWheelDrive),
                    .torque = {static_cast<i8>(u8InfoVantorAWDFLStatus),
                               static_cast<i8>(u8InfoVantorAWDFRStatus),
                               static_cast<i8>(u8InfoVantorAWDRLStatus),
                               static_cast<i8>(u8InfoVantorAWDRRStatus)}};
    // Codes count from 1 and the table from 0, so code 3 reads entry 2, which is sand. Code 0 or
    // one past the table leaves the mode and lines as the record starts them, and without this
    // check it would read outside the table.
    if (u8GroundsenseMode >= 1 && u8GroundsenseMode <= std::size(kTerrains)) {
        const Terrain& terrain = kTerrains[u8GroundsenseMode - 1];
        record.mode = terrain.mode;
        HmiTextGetLines(terrain.name, record.lines);
    }
    HmiViewAwdShow(record, takeTransition());
}

void build(enuStgItemKind kind, Redraw when) {
    switch (kind) {
    case enuStgItemKind::DriverMonitoring: stg_BuildDriverMonitorPage(when); break;
    case enuStgItemKind::NovixInfo: stg_BuildNovixInfoPage(when); break;
    case enuStgItemKind::SeatbeltInfo: stg_BuildRbmPage(when); break;
    case enuStgItemKind::TpmsInfo: stg_BuildTpmsPage(when); break;
    case enuStgItemKind::TsrInfo: stg_BuildTsrInfoPage(); break;
    default: stg_BuildAwdPage(); break;
    }
}

Outcome enter(enuStgItemKind kind) {
    rememberPage(kind);
    build(kind, Redraw::Always);
    return Outcome::Stay;
}

Outcome during(enuStgItemKind kind, SettingsEvent event) {
    // The torque changes all the time, so that page has a data event of its own.
    const SettingsEvent newData =
        kind == enuStgItemKind::AwdInfo ? SettingsEvent::AwdChanged : SettingsEvent::StatusReceived;
    if (event == SettingsEvent::LanguageChanged) {
        build(kind, Redraw::Always);
    } else if (event == newData) {
        build(kind, Redraw::IfChanged);
    } else if (event == SettingsEvent::OdometerChanged) {
        // A changed odometer redraws a page even if its record is equal, except for the seat belt
        // and tyre pages, which are drawn only if something in them differs.
        const bool ignoresIt =
            kind == enuStgItemKind::SeatbeltInfo || kind == enuStgItemKind::TpmsInfo;
        build(kind, ignoresIt ? Redraw::IfChanged : Redraw::Always);
    }
    return closeIf(event == SettingsEvent::LeftReleased);
}

} // namespace

// There is nothing to undo on leaving, but the settings chart calls exit without a null check, so
// an empty function has to stand here.
constinit const PageRegion kInformationPages{enter, during, [] {}};

} // namespace settings
