/*
 * Maps two sets of lamp states onto the telltale views in the shared cluster tree. Each call
 * passes on its whole set, so a field left at its default turns that lamp off. The parking brake
 * symbol and auto start-stop are cards of a deck, so they go through forwarders and not through a
 * view.
 */
#include "display/hmi_view/cluster/telltales.h"

#include "display/hmi_view/cluster/cluster_view.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

view::Forwarder EpbTelltaleDeck{L"epb_ece_deck"};
view::Forwarder mAutoStartStop{L"auto_start_stop_deck"};

} // namespace

void HmiViewTelltaleConfigSet(const tTelltaleConfig& lit) {
    view::Telltales& lamps = Cluster_RV2.telltales;
    lamps.abs.showIf(lit.abs);
    lamps.airbag.showIf(lit.airbag);
    lamps.leftTurn.showIf(lit.leftTurn);
    lamps.malfunction.showIf(lit.malfunction);
    lamps.rightTurn.showIf(lit.rightTurn);
    lamps.seatBelt.showIf(lit.seatBelt);
    lamps.stabilityControl.showIf(lit.stabilityControl);
    lamps.stabilityControlOff.showIf(lit.stabilityControlOff);
    lamps.lowTyrePressure.showIf(lit.lowTyrePressure);

    const bool ece = lit.electricParkBrake == ParkBrakeTelltale::Ece;
    // The symbol is chosen before the lamp is shown; Off sends the standard one too, which stays
    // unseen.
    EpbTelltaleDeck.send(ece ? ParkBrakeSymbol::Ece : ParkBrakeSymbol::Standard);
    // Every value but Off lights the lamp, whichever symbol it carries.
    lamps.electricParkBrake.showIf(lit.electricParkBrake != ParkBrakeTelltale::Off);

    mAutoStartStop.send(lit.autoStartStop);
}

void HmiViewClusterConfigSet(const tClusterConfig& lit) {
    view::Telltales& lamps = Cluster_RV2.telltales;
    lamps.brake.showIf(lit.brake);
    lamps.frontFog.showIf(lit.frontFog);
    lamps.lowBeamFault.showIf(lit.lowBeamFault);
    lamps.highBeam.showIf(lit.highBeam);
    lamps.sideMarker.showIf(lit.sideMarker);
    lamps.rearFog.showIf(lit.rearFog);
    lamps.waitToStart.showIf(lit.waitToStart);
    // Until the engine may be started, tow/haul has nothing to say.
    lamps.towHaul.showIf(lit.towHaul && !lit.waitToStart);
}
