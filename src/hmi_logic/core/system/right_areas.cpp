// The modes of the infotainment area and of the driver-assist area, which follow the same rules.
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/frames/phone_frames.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system/infotainment_screens.h"
#include "hmi_logic/features/driver_assist/driver_assist_chart.h"

namespace system_chart {
namespace {

using enum AreaMode;

enum class Ignition : u8 { Off, On };

// A row applies when the current mode, the ignition and the welcome state all match, and the first
// such row wins. From Shown, both rows need the ignition off, so with the ignition on the area
// stays shown. No row leads back to its own mode, so a match always means a change.
struct AreaRule {
    AreaMode from;
    AreaMode to;
    Ignition ignition;
    WelcomeStates welcome;
};

constexpr WelcomeStates kStarting{WelcomeState::Intro, WelcomeState::RemoteStarted};

// clang-format off
constexpr AreaRule kAreaRules[] = {
    {Asleep,   Shown,    Ignition::On,  kDriving},
    {Asleep,   Farewell, Ignition::Off, kLeaving},
    {Asleep,   Welcome,  Ignition::Off, kWelcoming},
    {Asleep,   Welcome,  Ignition::On,  kStarting},
    {Welcome,  Asleep,   Ignition::Off, kWelcomeOver},
    {Welcome,  Farewell, Ignition::Off, kLeaving},
    {Welcome,  Shown,    Ignition::On,  kDriving},
    {Farewell, Asleep,   Ignition::Off, kFarewellOver},
    {Farewell, Welcome,  Ignition::On,  kStarting},
    {Farewell, Shown,    Ignition::On,  kDriving},
    {Shown,    Asleep,   Ignition::Off, kAsleep},
    {Shown,    Farewell, Ignition::Off, kLeaving},
};
// clang-format on

std::optional<AreaMode> nextMode(AreaMode current) {
    // The ignition is read at the time of the call, while the welcome state is the copy taken at
    // the last re-evaluation.
    const Ignition ignition = isIgnitionOn() ? Ignition::On : Ignition::Off;
    for (const AreaRule& rule : kAreaRules) {
        if (rule.from == current && rule.ignition == ignition &&
            rule.welcome.contains(state.welcome)) {
            return rule.to;
        }
    }
    // Empty means no rule applies and the area keeps its mode.
    return std::nullopt;
}

void switchRightArea(AreaMode mode) {
    // Without this check a repeated request for Shown would close the current screen and open the
    // last active one again.
    if (mode == state.rightMode) {
        return;
    }
    // The old screen is left while rightMode still holds the old mode.
    leaveInfotainmentScreen();
    state.rightMode = mode;
    if (mode == Shown) {
        openInfotainmentScreen(GetInfotainLastActiveScreen());
    }
}

void decideRightArea() {
    if (const auto mode = nextMode(state.rightMode)) {
        requestRightArea(*mode);
        // The phone status goes out only on a move into Shown, after the switch has been
        // requested.
        if (*mode == Shown) {
            HmiPushPhoneStatus();
        }
    }
}

} // namespace

void requestRightArea(AreaMode mode) {
    // The event carries no argument, so the mode waits here until rightArea handles
    // SwitchRightArea.
    state.rightModeRequest = mode;
    broadcast(SystemEvent::SwitchRightArea);
}

void rightArea(SystemEvent event) {
    if (event == SystemEvent::SwitchRightArea) {
        switchRightArea(state.rightModeRequest);
    } else if (event == SystemEvent::Reevaluate) {
        // Under the call popup it is the popup's region that takes the area down.
        if (state.rightMode != Shown || state.screenShown) {
            decideRightArea();
        }
    } else if (state.rightMode == Shown) {
        // The infotainment screens get other events only while the area is in Shown, even if the
        // call popup covers them.
        infotainmentScreens(event);
    }
}

void enterDriverAssistArea() {
    // Asleep and Farewell both hide the driver-assist chart, whereas Welcome sends it nothing and
    // leaves it as the previous mode did. At start-up the mode is Asleep, so the chart first hears
    // Hide.
    if (state.driverAssistMode != Welcome) {
        hmi_das_model_event(state.driverAssistMode == Shown ? DriverAssistEvent::Show
                                                            : DriverAssistEvent::Hide);
    }
}

void driverAssistArea(SystemEvent event) {
    if (event == SystemEvent::SwitchDriverAssistArea) {
        if (enterState(state.driverAssistMode, state.driverAssistModeRequest)) {
            enterDriverAssistArea();
        }
    } else if (event == SystemEvent::Reevaluate) {
        // Uses the same rules as the right-hand area, but without waiting for the call popup.
        if (const auto mode = nextMode(state.driverAssistMode)) {
            state.driverAssistModeRequest = *mode;
            broadcast(SystemEvent::SwitchDriverAssistArea);
        }
    } else if (event == SystemEvent::LanguageChanged && state.driverAssistMode == Shown) {
        DasNotifyRefresh();
    }
}

} // namespace system_chart
