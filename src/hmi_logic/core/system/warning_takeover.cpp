// The region that holds the left-hand area for the warnings and hands them its buttons.
#include "hmi_logic/core/system/left_area_rules.h"
#include "hmi_logic/warnings/interactive_warnings_chart.h"

namespace system_chart {
namespace {

bool mayInteract() { return state.blockingScreen == BlockingScreen::None; }

// Enters the interactive state, or the suspended one while a blocking screen is up.
void followBlockingScreens() {
    state.takeoverInteractive = mayInteract();
    // Closed in both cases, so that the gate starts afresh when it is opened again after the
    // warnings chart has heard AreaEntered.
    state.takeoverButtons.close();
    if (state.takeoverInteractive) {
        hmi_warnings_apps_model_event(InteractiveWarningsEvent::AreaEntered);
        state.takeoverButtons.open();
    } else {
        hmi_warnings_apps_model_event(InteractiveWarningsEvent::AreaLeft);
    }
}

void begin(Takeover takeover) {
    state.takeover = takeover;
    followBlockingScreens();
}

// AreaLeft is sent even if the takeover was already suspended. takeoverInteractive keeps its last
// value, which duringTakeover reads only while a takeover is active and begin() sets anew.
void end() {
    hmi_warnings_apps_model_event(InteractiveWarningsEvent::AreaLeft);
    state.takeover = Takeover::None;
    state.takeoverButtons.close();
}

void duringTakeover(SystemEvent event) {
    switch (event) {
    case SystemEvent::Reevaluate:
        decideTakeover();
        // decideTakeover may have ended the takeover, hence the fresh look at it. The second test
        // limits the enter and leave events to real changes of the blocking screen.
        if (state.takeover != Takeover::None && state.takeoverInteractive != mayInteract()) {
            followBlockingScreens();
        }
        break;
    case SystemEvent::OdometerChanged:
        hmi_warnings_apps_model_event(InteractiveWarningsEvent::OdometerChanged);
        break;
    case SystemEvent::LanguageChanged:
        hmi_warnings_apps_model_event(InteractiveWarningsEvent::LanguageChanged);
        break;
    default:
        if (const auto input = state.takeoverButtons.pass(event)) {
            hmi_warnings_apps_model_popup_event(input->button, input->action);
        }
        break;
    }
}

} // namespace

// The three takeover events are handled whether or not a takeover is active, so one kind can
// replace the other through begin() without an end() in between. Anything else is ignored while no
// takeover is active.
void warningTakeover(SystemEvent event) {
    if (event == SystemEvent::WarningTakeoverEnded) {
        end();
    } else if (event == SystemEvent::WarningTakeoverIgnitionOff) {
        begin(Takeover::IgnitionOff);
    } else if (event == SystemEvent::WarningTakeoverIgnitionOn) {
        begin(Takeover::IgnitionOn);
    } else if (state.takeover != Takeover::None) {
        duringTakeover(event);
    }
}

} // namespace system_chart
