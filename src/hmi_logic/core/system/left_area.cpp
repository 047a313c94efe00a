// The modes of the left-hand area. Each is shown, or hidden while a warning or the intro has the
// area.
#include "display/hmi_view/cluster/cluster_texts.h"
#include "display/hmi_view/screens/lhs_warning_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/commands.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/core/system/left_area_rules.h"
#include "hmi_logic/core/system/left_menu.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"

namespace system_chart {
namespace {

// Calling it with true while the popup is up fetches the texts again, which is how a language
// change is followed.
void ShowSystemPopup(bool show) {
    state.vehicleOffPopupShown = show;
    if (!show) {
        HmiViewLhsWarningRelease();
        return;
    }
    std::array<Line, 4> lines{};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        HmiTextGet(HmiTextLine(Text::VehicleCanRoll, line), lines[line]);
    }
    HmiViewLhsWarningHeldShow(lines);
}

void hideVehicleOffPopup() {
    // Keeps the view from being released when this popup is not the one holding it.
    if (state.vehicleOffPopupShown) {
        ShowSystemPopup(false);
    }
}

// It starts from a hidden popup, so one call serves both for showing and for a changed status.
// With neutral tow at 1 and the welcome configuration at 0, for example, the popup goes and stays
// away.
void decideVehicleOffPopup() {
    hideVehicleOffPopup();
    const bool canRoll = u8StgNeutralTowEnabledStatus != 0 || u8ParkLockControlEnabledStatus != 0;
    if (canRoll && u8WelcomeConfig != 0) {
        ShowSystemPopup(true);
    }
}

void showContent() {
    // A repeated call does nothing, so the end of a warning and the end of the intro can both ask
    // for the content.
    if (!enterState(state.leftContentShown, true)) {
        return;
    }
    switch (state.leftMode) {
    case LeftMode::ClusterOnly:
        HmiSendHmiContentData(false);
        applyOdometerRule();
        break;
    case LeftMode::VehicleOffPopup: decideVehicleOffPopup(); break;
    case LeftMode::Menus: showLeftPage(); break;
    case LeftMode::EngineeringTest: hmi_etm_velk_model_event(EtmEvent::Show); break;
    case LeftMode::Blank: break;
    }
}

// Returns whether the content was shown.
bool hideContent() {
    // The counterpart of showContent(). It goes by the current mode, so it has to run before
    // leftMode changes.
    if (!enterState(state.leftContentShown, false)) {
        return false;
    }
    switch (state.leftMode) {
    case LeftMode::ClusterOnly: HmiSendHmiContentData(true); break;
    case LeftMode::VehicleOffPopup: hideVehicleOffPopup(); break;
    case LeftMode::Menus: hideLeftPage(); break;
    case LeftMode::EngineeringTest: hmi_etm_velk_model_event(EtmEvent::Hide); break;
    case LeftMode::Blank: break;
    }
    return true;
}

// The content ends up shown even if it was hidden before. A rule that reopens the page but wants
// the area for a warning or the intro therefore sends RestoreLeftPage first and the takeover
// second.
void openPage(LeftPage page) {
    hideContent();
    leaveLeftPage();
    enterLeftPage(page);
    showContent();
}

void switchMode(LeftMode mode) {
    // A request for the current mode does not bring hidden content back. That takes
    // WarningTakeoverEnded or IntroReleasedArea.
    if (mode == state.leftMode) {
        return;
    }
    hideContent();
    leaveLeftPage();
    if (state.leftMode == LeftMode::ClusterOnly) {
        // Cluster-only mode may have hidden the odometer, and the other modes do not apply that
        // rule when they are shown.
        HmiViewOdometerShow(true);
    }
    state.leftMode = mode;
    if (mode == LeftMode::Menus) {
        // The page is entered before the content is shown, as showLeftPage() needs one to show.
        enterLeftPage(restoreLeftPage());
    }
    showContent();
}

void menus(SystemEvent event) {
    switch (event) {
    case SystemEvent::OpenLeftPage: openPage(state.leftPageRequest); break;
    case SystemEvent::RestoreLeftPage: openPage(restoreLeftPage()); break;
    default: leftPage(event); break;
    }
}

void vehicleOffPopup(SystemEvent event) {
    if (event == SystemEvent::NeutralTowChanged) {
        decideVehicleOffPopup();
    } else if (event == SystemEvent::LanguageChanged && state.vehicleOffPopupShown) {
        ShowSystemPopup(true);
    }
}

void engineeringTest(SystemEvent event) {
    if (event == SystemEvent::OdometerChanged) {
        hmi_etm_velk_model_event(EtmEvent::Refresh);
    } else if (const auto input = buttonInput(Pad::Left, event)) {
        hmi_etm_velk_model_button_event(input->button, input->action);
    }
}

// The menus get events even while hidden, so that their page can be changed under a warning. The
// other two modes handle them only while shown.
void currentMode(SystemEvent event) {
    if (state.leftMode == LeftMode::Menus) {
        menus(event);
    } else if (state.leftContentShown && state.leftMode == LeftMode::VehicleOffPopup) {
        vehicleOffPopup(event);
    } else if (state.leftContentShown && state.leftMode == LeftMode::EngineeringTest) {
        engineeringTest(event);
    }
}

void yieldArea() {
    if (isPressed(Pad::Left, Button::Ok)) {
        // The cut-off goes out before the content is hidden, while the mode can still react to an
        // OK button that is held down.
        currentMode(SystemEvent::LeftPadOkCutOff);
    }
    if (hideContent() && state.leftMode == LeftMode::ClusterOnly) {
        // Reached only if this takeover did the hiding. A second one on top of it, such as the
        // intro over a warning, changes nothing.
        applyOdometerRule();
    }
}

} // namespace

void applyOdometerRule() {
    // The odometer is hidden in one case only: ignition off and a dormant welcome state.
    HmiViewOdometerShow(isIgnitionOn() || !kDormant.contains(state.welcome));
}

void enterLeftArea() { showContent(); }

void leftArea(SystemEvent event) {
    switch (event) {
    case SystemEvent::SwitchLeftMode: switchMode(state.leftModeRequest); break;
    case SystemEvent::WarningTakeoverIgnitionOn:
    case SystemEvent::WarningTakeoverIgnitionOff:
    case SystemEvent::IntroTakesArea: yieldArea(); break;
    case SystemEvent::WarningTakeoverEnded:
    case SystemEvent::IntroReleasedArea: showContent(); break;
    case SystemEvent::Reevaluate:
        // While a warning or the intro has the area, decideTakeover() or decideAfterIntro()
        // chooses what comes next.
        if (state.leftContentShown) {
            decideLeftMode();
        }
        break;
    default: currentMode(event); break;
    }
}

} // namespace system_chart
