/*
 * Keeps one infotainment screen current and sends each event to whoever draws it: the menu and the
 * summary are handled here, the other three through a table of calls into their own charts. The
 * current screen and whether it is shown are kept apart in the shared state, so a call can suspend
 * a screen without closing it. Opening a screen leaves the old one, stores and reports the new
 * one, and then shows it. Buttons for the other charts go through a gate that is opened on showing
 * and closed on suspending.
 */
#include "hmi_logic/core/system/infotainment_screens.h"

#include <utility>

#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/item_ring.h"
#include "hmi_logic/core/menus.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_chart.h"

namespace system_chart {
namespace {

using enum SystemEvent;

constexpr u8 kFirstPage = 0;

// A screen that another chart draws.
struct Feature {
    InfotainmentScreen screen;
    void (*show)();
    void (*hide)();
    // Called for a language change, even while the screen is suspended under a call.
    void (*redraw)();
    void (*button)(Button, ButtonAction);
};

// The menu and the summary have no entry, and that is how the code below tells that it must draw
// them itself.
constexpr Feature kFeatures[] = {
    {.screen = InfotainmentScreen::Entertainment,
     .show = [] { hmi_ent_model_event(EntertainmentEvent::Show); },
     .hide = [] { hmi_ent_model_event(EntertainmentEvent::Hide); },
     .redraw = [] { hmi_ent_model_event(EntertainmentEvent::LanguageChanged); },
     .button = hmi_ent_model_button_event},
    {.screen = InfotainmentScreen::Navigation,
     .show = [] { hmi_nav_model_event(NavigationEvent::Show); },
     .hide = [] { hmi_nav_model_event(NavigationEvent::Hide); },
     .redraw = [] { hmi_nav_model_event(NavigationEvent::LanguageChanged); },
     .button = hmi_nav_model_button_event},
    {.screen = InfotainmentScreen::Phone,
     .show = [] { hmi_phone_model_event(PhoneEvent::Show); },
     .hide = [] { hmi_phone_model_event(PhoneEvent::Hide); },
     .redraw = hmi_phone_model_area_event,
     .button = hmi_phone_model_button_event},
};

// An empty optional equals no entry, so having no current screen gives null, just as the menu and
// the summary do.
const Feature* featureOf(std::optional<InfotainmentScreen> screen) {
    for (const Feature& feature : kFeatures) {
        if (feature.screen == screen) {
            return &feature;
        }
    }
    return nullptr;
}

// The item is stored before the frame is sent, so that the report can name the new one. Opening
// the menu relies on this report and sends none of its own.
void putCursorOn(InfotainmentItem item) {
    state.infotainmentItem = item;
    SetInfotainLastMainMenuPage(item);
    SendInfotainLastScreenFrame();
    BuildInfotainMenu(item);
}

void moveCursor(Step step) {
    const InfotainmentItem item = neighbour(state.infotainmentItem, step, InfotainmentItem::Phone);
    // If there is no other item in that direction, nothing is rebuilt or sent.
    if (item != state.infotainmentItem) {
        putCursorOn(item);
    }
}

void openSelectedItem() {
    switch (state.infotainmentItem) {
    case InfotainmentItem::Entertainment:
        // Entertainment has its stored page set back to the first one before it opens, and
        // navigation reports the first page instead. The phone needs neither.
        SetInfotainLastEntertainmentPage(kFirstPage);
        hmi_system_model_event_94(InfotainmentScreen::Entertainment);
        break;
    case InfotainmentItem::Navigation:
        SendInfotainLastScreenFrame(kFirstPage);
        hmi_system_model_event_94(InfotainmentScreen::Navigation);
        break;
    case InfotainmentItem::Phone: hmi_system_model_event_94(InfotainmentScreen::Phone); break;
    }
}

// It acts on presses alone, so the release of the press that opened the menu does nothing and no
// gate is needed.
void menu(SystemEvent event) {
    switch (event) {
    case RightPadUpPressed: moveCursor(Step::Up); break;
    case RightPadDownPressed: moveCursor(Step::Down); break;
    case RightPadOkPressed:
    case RightPadRightPressed: openSelectedItem(); break;
    case RightPadLeftPressed: hmi_system_model_event_94(InfotainmentScreen::Summary); break;
    case LanguageChanged:
    case RouteChanged: BuildInfotainMenu(state.infotainmentItem); break;
    default: break;
    }
}

void summary(SystemEvent event) {
    if (isPress(Pad::Right, event)) {
        hmi_system_model_event_94(InfotainmentScreen::Menu);
    } else if (event == RouteChanged) {
        UpdateInfotainMenuConfig();
    }
}

void featureScreen(const Feature& feature, SystemEvent event) {
    if (event == LanguageChanged) {
        feature.redraw();
    } else if (const auto input = state.screenButtons.pass(event)) {
        // Input gets here only once the gate forwards, so a suspended chart stays current but
        // receives no buttons.
        feature.button(input->button, input->action);
    } else if (event == RightPadLeftHeld2s && feature.screen == InfotainmentScreen::Phone &&
               state.screenButtons.isForwarding()) {
        // The hold is no press or release and does not come out of pass(), so the gate is asked
        // separately. A hold that began before the phone screen opened is dropped, as the gate is
        // still waiting for the button to come up.
        feature.button(Button::Left, ButtonAction::Held);
    }
}

void show() {
    // NoCall can come when nothing was suspended. A screen that is already shown then keeps its
    // cursor, and its gate is not made to wait again.
    if (!state.screen || !enterState(state.screenShown, true)) {
        return;
    }
    if (state.screen == InfotainmentScreen::Menu) {
        const InfotainmentItem item = GetInfotainLastMainMenuPage();
        // A stored item beyond the last one, Phone, falls back to Navigation.
        putCursorOn(item <= InfotainmentItem::Phone ? item : InfotainmentItem::Navigation);
    } else if (state.screen == InfotainmentScreen::Summary) {
        UpdateInfotainMenuConfig();
    } else {
        state.screenButtons.open();
    }
}

// The screen itself stays current, so show() can resume it after the call. Its chart is not told
// to hide.
void suspend() {
    state.screenShown = false;
    state.screenButtons.close();
}

// A screen of another chart gets its events even while suspended, the menu and the summary only
// while shown. Since screenShown is never set without a screen, the last branch can only be the
// summary.
void currentScreen(SystemEvent event) {
    if (const Feature* feature = featureOf(state.screen)) {
        featureScreen(*feature, event);
    } else if (state.screenShown && state.screen == InfotainmentScreen::Menu) {
        menu(event);
    } else if (state.screenShown) {
        summary(event);
    }
}

} // namespace

void openInfotainmentScreen(InfotainmentScreen screen) {
    // The old chart has to hide before the new one shows, and screenShown has to be cleared, or
    // show() would return early and leave the gate as it was.
    leaveInfotainmentScreen();
    if (screen > InfotainmentScreen::Summary) {
        screen = InfotainmentScreen::Menu;
    }
    state.screen = screen;
    // Stored after the range check, so that a later restore does not bring back the unknown value.
    SetInfotainLastActiveScreen(screen);
    if (screen == InfotainmentScreen::Summary) {
        GetInfotainLastMainMenuPage(); // so that the report names no item that the vehicle lacks
    }
    if (screen != InfotainmentScreen::Menu) { // the menu reports itself with its cursor
        SendInfotainLastScreenFrame();
    }
    if (const Feature* feature = featureOf(screen)) {
        feature->show();
    }
    show();
}

void leaveInfotainmentScreen() {
    suspend();
    // The screen is cleared before the chart is told to hide. With no screen open the lookup gives
    // null, so leaving twice does no harm.
    if (const Feature* feature = featureOf(std::exchange(state.screen, std::nullopt))) {
        feature->hide();
    }
}

void infotainmentScreens(SystemEvent event) {
    switch (event) {
    case OpenInfotainmentScreen: openInfotainmentScreen(state.screenRequest); break;
    case RestoreInfotainmentScreen:
    // A changed configuration reopens the stored screen from the start, which also rebuilds the
    // menu or the summary.
    case InfotainmentConfigChanged: openInfotainmentScreen(GetInfotainLastActiveScreen()); break;
    case IncomingCall:
    case SecondIncomingCall: suspend(); break;
    case NoCall:
    case CallAnswered: show(); break;
    default: currentScreen(event); break;
    }
}

} // namespace system_chart
