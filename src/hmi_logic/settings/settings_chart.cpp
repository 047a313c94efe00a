/*
 * Runs the settings menu as a chart with three areas: hidden, the list of rows, and one open page.
 * Show and Hide are dealt with first; other events go to the list, or to the region that owns the
 * open page. A region asks to be closed by returning Outcome::Close, which is turned into a
 * ClosePage event that refreshes the rows and slides back to the list. One variable holds the
 * area, the kind of the page and its region, and these must change together.
 */
#include "hmi_logic/settings/settings_chart.h"

#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/settings/menu_engine.h"
#include "hmi_logic/settings/pages/action_pages.h"
#include "hmi_logic/settings/pages/heater_time_page.h"
#include "hmi_logic/settings/pages/information_pages.h"
#include "hmi_logic/settings/pages/threshold_pages.h"
#include "hmi_logic/settings/settings_services.h"

namespace {

using namespace settings;
using enum SettingsEvent;

enum class Area : u8 { Hidden, List, Page };

// A set page pointer means that a region has been entered and its exit is still due.
struct State {
    Area area = Area::Hidden;
    enuStgItemKind pageKind = enuStgItemKind::None;
    const PageRegion* page = nullptr;
};

// Left has no event on press, so that a hold can go straight to the main menu while a release goes
// back one level.
constexpr ButtonMap<SettingsEvent> kButtons{{
    {.pressed = UpPressed},
    {.pressed = DownPressed},
    {.released = OkReleased, .pressed = OkPressed, .held = OkHeld},
    {.pressed = RightPressed},
    {.released = LeftReleased, .held = LeftHeld},
}};

State state;

// A kind that opens a page must be listed here. Otherwise the result is null, and the attempt to
// open it ends in ClosePage.
const PageRegion* regionOf(enuStgItemKind kind) {
    using enum enuStgItemKind;
    switch (kind) {
    case NovixCreate:
    case NovixClear:
    case TpmsCalibration:
    case NeutralTow:
    case OilLifeReset: return &kActionPages;
    case TsrThreshold1:
    case TsrThreshold2:
    case IsaThreshold: return &kThresholdPages;
    case FohOneTime:
    case FohTime1:
    case FohTime2: return &kHeaterTimePages;
    case DriverMonitoring:
    case NovixInfo:
    case SeatbeltInfo:
    case AwdInfo:
    case TsrInfo:
    case TpmsInfo: return &kInformationPages;
    default: return nullptr;
    }
}

// Opens the page of the row under the cursor.
void hmi_settings_model_info_pages() {
    const enuStgItemKind kind = stg_GetCurrentItemKind();
    // The state is set before the region is entered because ClosePage works only in the page area;
    // the list ignores it.
    state = {.area = Area::Page, .pageKind = kind, .page = regionOf(kind)};
    if (state.page == nullptr || state.page->enter(kind) == Outcome::Close) {
        hmi_settings_model_event(ClosePage);
    }
}

void hmi_settings_model_exit_page() {
    // The pointer is cleared before exit is called, so a second call does nothing and a region is
    // left only once.
    if (const PageRegion* region = std::exchange(state.page, nullptr)) {
        region->exit();
    }
}

// A change of menu can make the system chart re-evaluate, and so take the area away.
void slideBackToList() {
    if (state.area != Area::Hidden) {
        // The animation has to be chosen before the list is drawn. Coming from a submenu no page
        // is open, and the exit below then does nothing.
        stg_SetPageAnimation(tHmiPageAnim::Back);
        stg_ShowPage();
        hmi_settings_model_exit_page();
        state.area = Area::List;
    }
}

void enterHidden() {
    state.area = Area::Hidden;
    stg_SetResumeLastMenu(false);
    stg_ClearTsrMenuOpen();
}

void enterShown() {
    stg_OpenMenu();
    // The request is cleared as it is used, so the next opening starts with the list again. This
    // branch sets no area itself, since opening the page does that.
    if (stg_GetResumeLastMenu()) {
        stg_SetResumeLastMenu(false);
        stg_SetPageAnimation(tHmiPageAnim::Jump);
        stg_RestoreLastItem();
        hmi_settings_model_info_pages();
    } else {
        state.area = Area::List;
        stg_SetPageAnimation(tHmiPageAnim::Forward);
        stg_ShowPage();
    }
}

void activateRow(SettingsEvent button) {
    const enuStgItemKind kind = stg_GetCurrentItemKind();
    // Checked before the kind, so an actionable row opens its page with Ok as well as Right. On a
    // row with both a switch and a submenu, Right enters the submenu and Ok selects the row.
    if (stg_IsCurrentItemActionable()) {
        stg_SetPageAnimation(tHmiPageAnim::Forward);
        hmi_settings_model_info_pages();
    } else if (kind == enuStgItemKind::Submenu ||
               (kind == enuStgItemKind::OnOffWithSubmenu && button == RightPressed)) {
        stg_EnterSubmenu();
    } else if (button == OkPressed) {
        stg_SelectCurrentItem();
    }
}

void leaveMenu() {
    if (stg_IsAtRootMenu()) {
        returnToMainMenu();
    } else {
        stg_OpenParentMenu();
        slideBackToList();
    }
}

void list(SettingsEvent event) {
    switch (event) {
    case OkPressed:
    case RightPressed: activateRow(event); break;
    case LeftReleased: leaveMenu(); break;
    case LeftHeld: returnToMainMenu(); break;
    case UpPressed: stg_CursorUp(); break;
    case DownPressed: stg_CursorDown(); break;
    case StatusReceived: stg_RefreshAndShowPage(); break;
    case LanguageChanged: stg_ShowPage(); break;
    case Idle: hmi_system_model_event(SystemEvent::RestoreLeftPage); break;
    default: break;
    }
}

void hmi_settings_model_menu_pages(SettingsEvent event) {
    if (state.area == Area::List) {
        list(event);
    } else if (event == ClosePage) {
        // While a page is open, StatusReceived goes to the page and not to the list, so the rows
        // are brought up to date before they are shown.
        stg_RefreshVisibleItems();
        slideBackToList();
    } else if (state.page != nullptr &&
               state.page->during(state.pageKind, event) == Outcome::Close) {
        hmi_settings_model_event(ClosePage);
    }
}

void hmi_settings_model_during_run(SettingsEvent event) {
    if (state.area == Area::Hidden) {
        if (event == Show) {
            enterShown();
        }
    } else if (event == Hide) {
        // The page is left first, so that an edit page gives up its button repeat before the menu
        // is hidden.
        hmi_settings_model_exit_page();
        enterHidden();
    } else if (event != None) {
        hmi_settings_model_menu_pages(event);
    }
}

SettingsEvent hmi_settings_model_current_event = None;
Chart<SettingsEvent> chart{hmi_settings_model_current_event, enterHidden,
                           hmi_settings_model_during_run};

} // namespace

void hmi_settings_model_reset_event() { chart.resetEvent(); }

void hmi_settings_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_settings_model_gateway() { chart.gateway(); }

void hmi_settings_model_event(SettingsEvent event) { chart.broadcast(event); }

void hmi_settings_model_event_3(SettingsRoot root) {
    // The root has to be chosen first, because handling Show opens the menu.
    stg_SelectMenuRoot(root);
    chart.broadcast(Show);
}

void hmi_settings_model_button_event(Button button, ButtonAction action) {
    chart.direct(buttonEvent(kButtons, button, action), hmi_settings_model_during_run);
}

void hmi_settings_model_os_timer_event(u8 timer) {
    chart.direct(timerEvent(timer), hmi_settings_model_during_run);
}

bool hmi_settings_model_timer_expired(HmiTimeoutId id) {
    if (id != HmiTimeoutId::SettingsIdle) {
        return false;
    }
    // Goes past the handling of Show and Hide. The list answers by restoring the left page, while
    // an open page receives Idle like other events.
    chart.direct(Idle, hmi_settings_model_menu_pages);
    return true;
}

bool hmi_settings_model_is_state_a() { return isActionBusy(); }
