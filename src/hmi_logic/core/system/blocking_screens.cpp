// The screens that block the whole cluster: abnormal voltage, no plant configuration, self test.
#include "display/hmi_view/cluster/startup.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system/regions.h"
#include "hmi_logic/features/end_of_line/end_of_line_chart.h"
#include "hmi_logic/warnings/interactive_warnings_chart.h"
#include "hmi_logic/warnings/warning_display_chart.h"

namespace system_chart {
namespace {

// An index, not a count: pictures 0, 1 and 2 are shown, so at 1000 ms each a full test lasts about
// three seconds.
constexpr u8 kLastSelfTestPicture = 2;
constexpr u32 kSelfTestPictureMs = 1000;

// The order of the checks is the priority. With both the voltage and the self test flag set,
// AbnormalVoltage wins; once the voltage flag is back to 0, the next evaluation picks SelfTest,
// which starts again at picture 0.
BlockingScreen wantedScreen() {
    if (u8AbnormalVoltage != 0) {
        return BlockingScreen::AbnormalVoltage;
    }
    if (u8ICPlantConfigured != 0) {
        return BlockingScreen::NoConfiguration;
    }
    return u8SelfTestStatus != 0 ? BlockingScreen::SelfTest : BlockingScreen::None;
}

// The self test shows the first three of the end-of-line pictures.
void SendEolModeEvent(u8 picture) { hmi_eol_model_picture_event(picture); }
void SendEolExitEvent() { hmi_eol_model_event(EolEvent::Leave); }

void showSelfTestPicture(u8 picture) {
    state.selfTestPicture = picture;
    SendEolModeEvent(picture);
    HmiTimeoutStart(HmiTimeoutId::SelfTestPicture, kSelfTestPictureMs);
}

// The warnings are suspended for each screen but None. For None the suspension is lifted first and
// the interactive warnings are evaluated after it.
void enter(BlockingScreen screen) {
    state.blockingScreen = screen;
    hmi_warnings_velk_model_suspend_event(screen != BlockingScreen::None);
    switch (screen) {
    case BlockingScreen::None:
        hmi_warnings_apps_model_event(InteractiveWarningsEvent::Evaluate);
        break;
    case BlockingScreen::AbnormalVoltage: HmiViewAbnormalVoltageSet(true); break;
    case BlockingScreen::NoConfiguration: HmiViewNoConfigSet(true); break;
    case BlockingScreen::SelfTest: showSelfTestPicture(0); break;
    }
}

void leave() {
    switch (state.blockingScreen) {
    case BlockingScreen::None: break;
    case BlockingScreen::AbnormalVoltage: HmiViewAbnormalVoltageSet(false); break;
    case BlockingScreen::NoConfiguration: HmiViewNoConfigSet(false); break;
    case BlockingScreen::SelfTest: SendEolExitEvent(); break;
    }
}

void switchTo(BlockingScreen screen) {
    // Without this, each Reevaluate during a self test would put it back to picture 0.
    if (screen == state.blockingScreen) {
        return;
    }
    leave();
    enter(screen);
    if (screen == BlockingScreen::None) {
        // The warnings have only now been evaluated, and no frame need follow to act on them.
        broadcast(SystemEvent::Reevaluate);
    }
}

void advanceSelfTest() {
    if (state.selfTestPicture < kLastSelfTestPicture) {
        showSelfTestPicture(state.selfTestPicture + 1);
    } else {
        // Cleared before the broadcast, because blockingScreens answers SelfTestFinished by asking
        // wantedScreen(), which would otherwise still choose SelfTest and keep the screen up.
        u8SelfTestStatus = 0;
        broadcast(SystemEvent::SelfTestFinished);
    }
}

} // namespace

// Starts unblocked without looking at the flags; one that is already set takes effect at the next
// Reevaluate.
void enterBlockingScreens() { enter(BlockingScreen::None); }

void blockingScreens(SystemEvent event) {
    if (event == SystemEvent::Reevaluate || event == SystemEvent::SelfTestFinished) {
        // SelfTestPictureElapsed counts just while the self test is up: leave() does not stop the
        // picture timeout, so it may still arrive after another screen has taken over.
        switchTo(wantedScreen());
    } else if (event == SystemEvent::SelfTestPictureElapsed &&
               state.blockingScreen == BlockingScreen::SelfTest) {
        advanceSelfTest();
    }
}

} // namespace system_chart
