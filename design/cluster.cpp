// The whole display: what is on which layer, from bottom to top.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/screens/screens.h"

namespace design {
namespace {

void leftSide(Group layer) {
    tachometer(layer);
    // The logic leaves the last page standing under a warning, and the last menu under the tests.
    const Group withoutWarning = layer.deck("lhs_wrn_deck").card(0);
    const Deck testMode = withoutWarning.deck("etm_lhs_menus_deck");
    lhsMenus(testMode.card(0).fade("lhs_menus_opacity"));
    engineeringTest(testMode.card(1));
    lhsPopup(withoutWarning.fade("lhs_popup_opacity"));
    lhsWarnings(layer.fade("lhs_wrn_opacity"));
    reconfigurableTelltales(layer.group());
}

void centre(Group layer) {
    welcomeEmblem(layer);
    dividers(layer);
    const Deck infotainment = unlessInfotainmentPopup(layer).deck("infotainment_deck");
    infotainmentTab(infotainment.card(InfotainmentDeck::Tab).fade("infotainment_tab_opacity"));
    infotainmentTray(infotainment.card(InfotainmentDeck::Tray).fade("infotainment_tray_opacity"));
    infotainmentPopup(layer.fade("inf_pop_opacity"));
    temperatureGauge(layer);
    fuelGauge(layer);
}

void rightSide(Group layer) {
    speedometer(layer);
    driverAssist(layer.fade("das_rhs_layout_opacity"));
}

} // namespace

void describe(Design& design) {
    leftSide(unlessBlocked(design.layer(kTachometerLayer)));
    centre(withBlockingScreens(design.layer(kInfotainmentLayer)));
    rightSide(unlessBlocked(design.layer(kSpeedometerLayer)));

    const Group top = design.layer(kTelltaleLayer);
    telltales(top);
    statusLine(top);

    // The views bind these whether or not anything here follows them.
    for (const char* name :
         {"ui_justify_mode", "temp_deck", "fuel_deck", "redline_offset_x", "redline_offset_y"}) {
        top.declare(name);
    }
}

} // namespace design
