/*
 * Sends telltale codes to their decks and keeps the fuel colour for others to ask for. The cycling
 * pair and the fixed indicators are set by separate calls, and neither touches the decks of the
 * other.
 */
#include "display/hmi_view/screens/reconfigurable_telltales.h"

#include <utility>

#include "display/hmi_view/cluster/gauges.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

struct {
    std::array<view::Forwarder, 2> cycling{L"rtt_1_deck", L"rtt_2_deck"};
    view::Forwarder autoHold{L"rtt_auto_hold_deck"};
    view::Forwarder autoHighBeam{L"rtt_auto_highbeam_deck"};
    view::Forwarder automaticShift{L"rtt_gcc_upshift_downshift_automatic_deck"};
    view::Forwarder manualShift{L"rtt_upshift_downshift_deck"};
} decks;

// A first call that brings ByLevel changes nothing and so causes no colour update.
FuelColour fuelColour = FuelColour::ByLevel;

} // namespace

void HmiViewRttCycleSet(const std::array<TelltaleCode, 2>& codes) {
    view::sendAll(decks.cycling, codes);
}

void HmiViewRttIndicatorsSet(const tRttIndicators& indicators) {
    // The exchange stores the new colour before the update runs, so a reader of
    // HmiViewFuelColourStateGet already gets the new one. The old colour it returns serves only
    // for the comparison.
    if (std::exchange(fuelColour, indicators.fuelColour) != indicators.fuelColour) {
        HmiViewFuelColourUpdate();
    }
    switch (indicators.autoHold) {
    case AutoHold::Off: decks.autoHold.send(TelltaleCode::None); break;
    case AutoHold::Active: decks.autoHold.send(TelltaleCode::AutoHoldActive); break;
    case AutoHold::Fault: decks.autoHold.send(TelltaleCode::AutoHoldFault); break;
    }
    decks.autoHighBeam.send(indicators.autoHighBeam ? TelltaleCode::AutoHighBeam
                                                    : TelltaleCode::None);
    decks.automaticShift.send(indicators.overspeed ? TelltaleCode::Overspeed
                                                   : indicators.automaticShift);
    decks.manualShift.send(indicators.manualShift);
}

FuelColour HmiViewFuelColourStateGet() { return fuelColour; }
