// The region that gives the left-hand area back once the vehicle has moved on from the intro.
#include "hmi_logic/core/commands.h"
#include "hmi_logic/core/system/left_area_rules.h"

namespace system_chart {

void introSequence(SystemEvent event) {
    switch (event) {
    case SystemEvent::IntroFinished: HmiSendVehIntroCompleteCmd(); break;
    case SystemEvent::IntroTakesArea: state.introArmed = true; break;
    case SystemEvent::IntroReleasedArea: state.introArmed = false; break;
    case SystemEvent::Reevaluate:
        if (state.introArmed) {
            decideAfterIntro();
        }
        break;
    default: break;
    }
}

} // namespace system_chart
