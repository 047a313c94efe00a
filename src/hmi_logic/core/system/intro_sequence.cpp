// The region that gives the left-hand area back once the vehicle has moved on from the intro.
#include "hmi_logic/core/commands.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system/left_area_rules.h"

namespace system_chart {
namespace {

void armed() {
    decideAfterIntro();
    // A takeover from before the intro has been waiting for its end, and no frame need follow.
    if (!state.introArmed && state.takeover == Takeover::IgnitionOff && isIgnitionOn()) {
        broadcast(SystemEvent::Reevaluate);
    }
}

} // namespace

void introSequence(SystemEvent event) {
    switch (event) {
    case SystemEvent::IntroFinished: HmiSendVehIntroCompleteCmd(); break;
    case SystemEvent::IntroTakesArea: state.introArmed = true; break;
    case SystemEvent::IntroReleasedArea: state.introArmed = false; break;
    case SystemEvent::Reevaluate:
        if (state.introArmed) {
            armed();
        }
        break;
    default: break;
    }
}

} // namespace system_chart
