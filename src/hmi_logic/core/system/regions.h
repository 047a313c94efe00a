// The inside of the system chart: its state, and the eight parallel regions that share it. Nothing
// outside the chart includes this. Logic task only.
#pragma once

#include <optional>

#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/core/system/buttons_region.h"
#include "hmi_logic/core/system/system_events.h"
#include "hmi_logic/core/welcome_state.h"
#include "hmi_logic/features/infotainment/phone_popups.h"

namespace system_chart {

enum class LeftMode : u8 {
    ClusterOnly = 0,
    VehicleOffPopup = 2,
    Menus = 4,
    EngineeringTest = 6,
    Blank = 7
};

// Of the right-hand and the driver-assist area. Only Shown shows anything; the others differ in
// where they can go next.
enum class AreaMode : u8 { Asleep = 0, Welcome = 2, Shown = 4, Farewell = 7 };

enum class BlockingScreen : u8 { None, AbnormalVoltage, NoConfiguration, SelfTest };

enum class Takeover : u8 { None, IgnitionOff, IgnitionOn };

// The initial values are the default states. An empty optional is a state that is not active.
struct State {
    WelcomeState welcome = WelcomeState::Asleep; // as of the last re-evaluation

    LeftMode leftMode = LeftMode::ClusterOnly;
    LeftMode leftModeRequest = LeftMode::ClusterOnly;
    bool leftContentShown = false; // not while a warning or the intro has the area
    bool vehicleOffPopupShown = false;
    std::optional<LeftPage> leftPage;
    LeftPage leftPageRequest = LeftPage::MainMenu;
    MainMenuItem mainMenuItem = MainMenuItem::Trip;
    ButtonGate pageButtons{Pad::Left};

    AreaMode rightMode = AreaMode::Asleep;
    AreaMode rightModeRequest = AreaMode::Asleep;
    std::optional<InfotainmentScreen> screen;
    InfotainmentScreen screenRequest = InfotainmentScreen::Menu;
    bool screenShown = false; // not under the call popup
    InfotainmentItem infotainmentItem = InfotainmentItem::Navigation;
    ButtonGate screenButtons{Pad::Right};

    AreaMode driverAssistMode = AreaMode::Asleep;
    AreaMode driverAssistModeRequest = AreaMode::Asleep;

    BlockingScreen blockingScreen = BlockingScreen::None;
    u8 selfTestPicture = 0;

    std::optional<CallerSlot> caller;     // whose call is ringing
    std::optional<CallChoice> callChoice; // empty while the popup is suspended

    Takeover takeover = Takeover::None;
    bool takeoverInteractive = false;
    ButtonGate takeoverButtons{Pad::Left};

    bool buttonsEnabled = false;
    bool announcingReleases = false; // the release events under way come from no button
    bool fastRepeat = false;
    std::array<std::array<ButtonState, kButtonCount>, 2> buttons{};

    bool introArmed = false;
    bool reevaluateRequested = false; // for the end of the logic task's step
};

inline State state;

void broadcast(SystemEvent event);

// The regions, in the order in which they see an event, and the entry actions of those that have
// any.
void leftArea(SystemEvent event);
void rightArea(SystemEvent event);
void driverAssistArea(SystemEvent event);
void blockingScreens(SystemEvent event);
void callPopup(SystemEvent event);
void warningTakeover(SystemEvent event);
void buttonBlocking(SystemEvent event);
void introSequence(SystemEvent event);

void enterLeftArea();
void enterDriverAssistArea();
void enterBlockingScreens();
void enterButtons();

// Shows the odometer unless the vehicle is dormant.
void applyOdometerRule();

void requestRightArea(AreaMode mode);

} // namespace system_chart
