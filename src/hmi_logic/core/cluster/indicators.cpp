/*
 * Decodes bus frames into three records, for the flashing telltales, the steady telltales and the
 * gear indicator, and hands them to the view. A frame updates its record at once, but the decoders
 * show it only when the initial state is complete. pushIndicators shows all three without that
 * check, which brings out whatever arrived earlier.
 */
#include "hmi_logic/core/cluster/indicators.h"

#include "display/hmi_view/cluster/gear_indicator.h"
#include "display/hmi_view/cluster/telltales.h"
#include "hmi_logic/core/initial_state.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "infrastructure/sbus/signals.h"

namespace {

tTelltaleConfig flashingTelltales;
tClusterConfig steadyTelltales;
tPrndsState gear;

// Any value but 0 counts as set.
bool isSet(sbus::FrameBytes frame, Signal signal) { return nw_sil_read_signal(frame, signal) != 0; }

} // namespace

void DecodeTelltaleInitFrame(sbus::FrameBytes frame) {
    flashingTelltales = {
        .abs = isSet(frame, Signal::u8ABSTelltale),
        .airbag = isSet(frame, Signal::u8AirbagTelltale),
        .leftTurn = isSet(frame, Signal::u8LeftTurnTelltale),
        .malfunction = isSet(frame, Signal::u8MILTelltale),
        .rightTurn = isSet(frame, Signal::u8RightTurnTelltale),
        .seatBelt = isSet(frame, Signal::u8SeatbeltTelltale),
        .stabilityControl = isSet(frame, Signal::u8StabilityCtrlTelltale),
        .stabilityControlOff = isSet(frame, Signal::u8StabilityCtrlOffTelltale),
        .lowTyrePressure = isSet(frame, Signal::u8TPMSTelltale),
        .electricParkBrake = isSet(frame, Signal::u8eParkBrakeTelltale)
                                 ? ParkBrakeTelltale::Standard
                                 : ParkBrakeTelltale::Off,
        .autoStartStop = nw_sil_read_signal(frame, Signal::u8StopStartTelltale),
    };
    // The decoding above knows only the standard symbol, so the market's symbol has to be put back
    // after each frame and before the record is shown.
    MapEbrakeEceConfig();
    PushTelltaleConfig();
}

void DecodeClusterInitFrame(sbus::FrameBytes frame) {
    steadyTelltales = {
        .brake = isSet(frame, Signal::u8BrakeTelltale),
        .frontFog = isSet(frame, Signal::u8FrontFogTelltale),
        .lowBeamFault = isSet(frame, Signal::u8LowBeamMalfTelltale),
        .highBeam = isSet(frame, Signal::u8HighBeamTelltale),
        .sideMarker = isSet(frame, Signal::u8SidemarkerTelltale),
        .rearFog = isSet(frame, Signal::u8RearFogTelltale),
        .waitToStart = isSet(frame, Signal::u8WaitToStartTelltale),
        .towHaul = isSet(frame, Signal::u8TowHaulTelltale),
    };
    // The record is kept either way; the event to the system chart is held back along with the
    // display.
    if (initialStateComplete()) {
        HmiViewClusterConfigSet(steadyTelltales);
        // The frame also carries two of the reconfigurable telltales.
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

void DecodeGearInitFrame(sbus::FrameBytes frame) {
    // Letter 0 reads u8Gear1Status and the others the signals that follow it, so the signals must
    // stand in the order of the letters.
    for (std::size_t letter = 0; letter < gear.letters.size(); ++letter) {
        gear.letters[letter] = static_cast<GearLetterState>(
            nw_sil_read_signal(frame, sbus::signalAfter(Signal::u8Gear1Status, letter)));
    }
    gear.digit = nw_sil_read_signal(frame, Signal::u8Gear6Status);
    gear.shown = isSet(frame, Signal::u8GearAllStatus);
    if (initialStateComplete()) {
        HmiViewGearSet(gear);
    }
}

// Switches only between the two lit forms and leaves Off alone, so it can be repeated whenever the
// configuration changes. It shows nothing itself; PushTelltaleConfig has to follow.
void MapEbrakeEceConfig() {
    if (flashingTelltales.electricParkBrake != ParkBrakeTelltale::Off) {
        flashingTelltales.electricParkBrake =
            u8ElectronicBrakeECEConfig != 0 ? ParkBrakeTelltale::Ece : ParkBrakeTelltale::Standard;
    }
}

void PushTelltaleConfig() {
    if (initialStateComplete()) {
        HmiViewTelltaleConfigSet(flashingTelltales);
    }
}

void pushIndicators() {
    HmiViewTelltaleConfigSet(flashingTelltales);
    HmiViewClusterConfigSet(steadyTelltales);
    HmiViewGearSet(gear);
}
