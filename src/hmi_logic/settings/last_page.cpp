/*
 * Records which information page was last shown and finds the menu row that leads back to it.
 * rememberPage stores a page number, marks its menu as the last active one and then sends both in
 * one frame. stg_RestoreLastPage reads them back and chooses the row by the vehicle's
 * configuration, since one page can sit in different menus. The two availability checks tell
 * whether the configuration offers the stored page at all.
 */
#include "hmi_logic/settings/last_page.h"

#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/core/signals/page_memory_signals.h"
#include "hmi_logic/settings/settings_services.h"
#include "hmi_logic/settings/tree/info_objects.h"
#include "hmi_logic/settings/tree/menu_tree.h"
#include "hmi_logic/settings/tree/value_records.h"

namespace {

using namespace settings;

// These numbers are what the page memory holds, so renumbering them would bring back a different
// page from the one stored.
enum class SettingsPage : u8 { RestrictedKey = 0, SeatBelts = 1 };
enum class DriverPage : u8 { DriverAlert = 0, TrafficSigns = 1, Awd = 2, TyrePressure = 3 };

void stg_SetLastSettingsPage(SettingsPage last) {
    u8LastSettingsPageStatus = static_cast<u8>(last);
    SetLastActiveScreen(LeftPage::Settings);
}

void stg_SetLastDriverPage(DriverPage last) {
    u8LastDriverPageStatus = static_cast<u8>(last);
    SetLastActiveScreen(LeftPage::DriverAssist);
}

// The order decides when several settings are present: standalone wins over submenu, and with
// neither the row is the driver-monitoring one.
MenuPlace driverAlertPlace() {
    if (present<u8StgDriverAlertStandaloneConfig>()) {
        return {&stStgMenuDriverAssist, &stDAS};
    }
    if (present<u8StgDriverAlertSubmenuConfig>()) {
        return {&stStgMenuDriverAlert, &stDAS};
    }
    return {&stStgMenuDriverAlert, &stStgDriverMonitoring};
}

// Standalone on-demand wins over standalone reset, and the submenu is what remains when neither is
// present.
MenuPlace tyrePressurePlace() {
    if (present<u8StgTPMSTirePressureStandaloneOnDemandConfig,
                u8StgTPMSTireMonitorStandaloneOnDemandConfig>()) {
        return {&stStgMenuDriverAssist, &stTpmsInfo};
    }
    if (present<u8StgTPMSStandaloneResetConfig>()) {
        return {&stStgMenuDriverAssist, &stTpmsCalOverlay};
    }
    return {&stStgTPMSSubmenu, &stTpmsInfo};
}

} // namespace

void settings::rememberPage(enuStgItemKind kind) {
    switch (kind) {
    case enuStgItemKind::NovixInfo: stg_SetLastSettingsPage(SettingsPage::RestrictedKey); break;
    case enuStgItemKind::SeatbeltInfo: stg_SetLastSettingsPage(SettingsPage::SeatBelts); break;
    case enuStgItemKind::DriverMonitoring: stg_SetLastDriverPage(DriverPage::DriverAlert); break;
    case enuStgItemKind::TsrInfo: stg_SetLastDriverPage(DriverPage::TrafficSigns); break;
    case enuStgItemKind::AwdInfo: stg_SetLastDriverPage(DriverPage::Awd); break;
    case enuStgItemKind::TpmsInfo: stg_SetLastDriverPage(DriverPage::TyrePressure); break;
    // Leaves before the frame is sent, so a kind without a remembered page changes nothing and
    // reports nothing.
    default: return;
    }
    SendLastScreenFrame();
}

MenuPlace stg_RestoreLastPage() {
    // Any last screen other than driver assist is treated as the settings menu, where a stored 0
    // gives the restricted-key row and any other number the seat-belt row.
    if (GetLastActiveScreen() != LeftPage::DriverAssist) {
        return SettingsPage{u8LastSettingsPageStatus} == SettingsPage::RestrictedKey
                   ? MenuPlace{&stStgMenuNovix, &stStgNovixInfo}
                   : MenuPlace{&stStgMenuVehicle, &stSeatbeltInfo};
    }
    switch (DriverPage{u8LastDriverPageStatus}) {
    case DriverPage::DriverAlert: return driverAlertPlace();
    case DriverPage::Awd: return {&stStgMenuDriverAssist, &stStgVantorAWD};
    case DriverPage::TyrePressure: return tyrePressurePlace();
    // Traffic signs share the default, so a stored 7 leads to this row just as a 2 does.
    default: return {&stStgMenuTrafficSigns, &stStgTSRIOD};
    }
}

bool stg_IsLastSettingsPageAvailable() {
    switch (SettingsPage{u8LastSettingsPageStatus}) {
    case SettingsPage::RestrictedKey: return u8StgNovixConfig != 0;
    case SettingsPage::SeatBelts: return u8StgRBMSeatLayoutConfig != 0;
    // Stricter than stg_RestoreLastPage, which still returns a row for a number that names no
    // page.
    default: return false;
    }
}

bool stg_IsLastDriverPageAvailable() {
    switch (DriverPage{u8LastDriverPageStatus}) {
    case DriverPage::DriverAlert:
        return stg_IsDriverAlertMenuAvailable() || present<u8StgDriverAlertStandaloneConfig>();
    case DriverPage::TrafficSigns: return stg_IsTsrIodAvailable();
    case DriverPage::Awd: return u8StgVantorAWDConfig != 0 || u8StgVantor4WDConfig != 0;
    case DriverPage::TyrePressure:
        return present<u8StgTPMSTireMonitorStandaloneOnDemandConfig, u8StgTPMSSubmenuOnDemandConfig,
                       u8StgTPMSTirePressureStandaloneOnDemandConfig,
                       u8StgTPMSStandaloneResetConfig>();
    default: return false;
    }
}
