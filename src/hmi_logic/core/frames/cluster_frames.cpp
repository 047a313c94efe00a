/*
 * Moves the values of the cluster's frames into globals and records, then tells the charts and
 * views that depend on them. A value is stored before the event or redraw that needs it, so the
 * receiver can work from the new state. Some reactions wait for store to return true, others
 * follow every frame, and several chart events are held back until initialStateComplete() is true.
 * The configuration frame reaches furthest: it also refreshes pages and read-outs whose data came
 * with other frames.
 */
#include "hmi_logic/core/frames/cluster_frames.h"

#include <algorithm>

#include "display/hmi_view/cluster/cluster_texts.h"
#include "hmi_logic/core/cluster/gauge_records.h"
#include "hmi_logic/core/cluster/indicators.h"
#include "hmi_logic/core/cluster/read_outs.h"
#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/fuel/fuel_chart.h"
#include "hmi_logic/core/fuel/fuel_pages.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/page_memory_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/core/trip/trip_chart.h"
#include "hmi_logic/core/welcome_state.h"
#include "hmi_logic/features/end_of_line/end_of_line_chart.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/settings/settings_services.h"

namespace {

// The fixed underlying type lets this hold any received byte; values above 3 match no case in
// HmiRxEolTestAndCal and do nothing.
enum class EolCommand : u8 { Leave = 0, Picture = 1, Position = 2, Colour = 3 };

// The limit is written back through the reference, so later readers of the global see it too: with
// a full scale of 1000, a received 1200 leaves 1000 both in the global and on the display.
void showPointer(u16& gauge, u32 fullScale, void (*show)(u32)) {
    gauge = static_cast<u16>(std::min<u32>(gauge, fullScale));
    show(gauge);
}

// The record is a reference, so receive can update the gauge's global through a const table entry.
struct BarGauge {
    tGaugeValue& record;
    Signal value;
    Signal status;
    u32 fullScale;
    void (*show)(const tGaugeValue&);
};

constexpr BarGauge kBarGauges[] = {
    {sFuelLevel, Signal::sFuelLevel, Signal::sFuelLevelStatus, kFuelFullScale, HmiViewFuelGaugeSet},
    {sEngineTemp, Signal::sEngineTemp, Signal::sEngineTempStatus, kEngineTempFullScale,
     HmiViewEngineTempSet},
};

void receive(const BarGauge& gauge, sbus::FrameBytes frame) {
    const u32 value = nw_sil_read_signal(frame, gauge.value);
    const GaugePointer pointer{readByte(frame, gauge.status)};
    // Value and pointer state are compared as a pair with the kept record; a change in either one
    // rebuilds the whole record.
    if (value != gauge.record.value || pointer != gauge.record.pointer) {
        gauge.record = gaugeRecord(value, pointer, gauge.fullScale);
        // Until the initial state is complete the record is kept current but not drawn from here.
        if (initialStateComplete()) {
            gauge.show(gauge.record);
        }
    }
}

// None of these calls is given the frame: each redoes its part of the display from data already
// held, so a new region shows without waiting for fresh fuel, trip or gauge frames.
void changeRegion() {
    RefreshFuelPages();
    refreshTripDistances();
    pushGaugeRecords();
    UpdateDteDisplay();
}

} // namespace

void HmiRxPower(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8IgnPosition), GLOBAL(u8AbnormalVoltage)});
    // The three events follow every power frame, whether or not the position or voltage state is
    // new, but only once the initial state is complete.
    if (initialStateComplete()) {
        hmi_system_model_event(SystemEvent::Reevaluate);
        hmi_nav_model_event(NavigationEvent::DataReceived);
        hmi_ent_model_event(EntertainmentEvent::DataReceived);
    }
}

void HmiRxWelcome(sbus::FrameBytes frame) {
    if (store(frame, GLOBAL(u8WelcomeDataState))) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
    // Runs on every welcome frame, outside the check above, and hides the read-out only for
    // RemoteStarted.
    HmiViewFuelDteShow(WelcomeState{u8WelcomeDataState} != WelcomeState::RemoteStarted);
}

void HmiRxFlashingTt(sbus::FrameBytes frame) {
    store(frame,
          {GLOBAL(u8ABSTelltale), GLOBAL(u8AirbagTelltale), GLOBAL(u8LeftTurnTelltale),
           GLOBAL(u8MILTelltale), GLOBAL(u8RightTurnTelltale), GLOBAL(u8SeatbeltTelltale),
           GLOBAL(u8StabilityCtrlTelltale), GLOBAL(u8StabilityCtrlOffTelltale),
           GLOBAL(u8TPMSTelltale), GLOBAL(u8eParkBrakeTelltale), GLOBAL(u8StopStartTelltale)});
    // The decoder is given the frame itself and runs each time; the result of store is not
    // consulted. The next two handlers work the same way.
    DecodeTelltaleInitFrame(frame);
}

void HmiRxNonFreqChangingTt(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8BrakeTelltale), GLOBAL(u8FrontFogTelltale), GLOBAL(u8HighBeamTelltale),
                  GLOBAL(u8SidemarkerTelltale), GLOBAL(u8RearFogTelltale),
                  GLOBAL(u8WaitToStartTelltale), GLOBAL(u8LowBeamMalfTelltale),
                  GLOBAL(u8AutoHighBeamRTT), GLOBAL(u8GCCOverspeedRTT), GLOBAL(u8TowHaulTelltale)});
    DecodeClusterInitFrame(frame);
}

void HmiRxGear(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u8Gear1Status), GLOBAL(u8Gear2Status), GLOBAL(u8Gear3Status),
                  GLOBAL(u8Gear4Status), GLOBAL(u8Gear5Status), GLOBAL(u8Gear6Status),
                  GLOBAL(u8GearAllStatus)});
    DecodeGearInitFrame(frame);
}

void HmiRxGauge(sbus::FrameBytes frame) {
    // Speed and engine speed are shown as soon as store returns true. Unlike the bar gauges, they
    // do not wait for the initial state.
    if (store(frame, GLOBAL(u16SpeedGauge))) {
        showPointer(u16SpeedGauge, kSpeedometerFullScale, HmiViewSpeedometerSet);
    }
    if (store(frame, GLOBAL(u16TachGauge))) {
        showPointer(u16TachGauge, kTachometerFullScale, HmiViewTachometerSet);
    }
    // These gauges bypass store because their value and status must be compared and kept together
    // as one record.
    for (const BarGauge& gauge : kBarGauges) {
        receive(gauge, frame);
    }
    store(frame, GLOBAL(u8PointerRetraction));
}

void HmiRxGaugeXyOffset(sbus::FrameBytes frame) {
    // The offsets are signed, so a layer can be moved either way on both axes. They go straight to
    // the view and are not kept here.
    HmiViewSpeedoLayerPositionSet(readSignedByte(frame, Signal::SpeedoLayerOffsetX),
                                  readSignedByte(frame, Signal::SpeedoLayerOffsetY));
    HmiViewGaugeLayerPositionSet(readSignedByte(frame, Signal::GaugeLayerOffsetX),
                                 readSignedByte(frame, Signal::GaugeLayerOffsetY));
}

void HmiRxOat(sbus::FrameBytes frame) {
    // One store call covers all three signals, so the text is formatted at most once per frame,
    // after value, units and status are all in place.
    if (store(frame, {GLOBAL(u8oat_value), GLOBAL(u8oat_units), GLOBAL(u8oat_status)})) {
        FormatOutsideTemp();
    }
}

void HmiRxCompass(sbus::FrameBytes frame) {
    if (store(frame, {GLOBAL(u8compass_value), GLOBAL(u8compass_status)})) {
        UpdateCompassDisplay();
    }
}

void HmiRxHmiConfig(sbus::FrameBytes frame) {
    if (store(frame, GLOBAL(u8ICPlantConfigured))) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
    if (store(frame, GLOBAL(u8EngineTypeConfig))) {
        UpdateRedlineForEngineType();
    }
    store(frame, {GLOBAL(u8VehicleTypeConfig), GLOBAL(u8WelcomeConfig)});
    if (store(frame, GLOBAL(u8ICPlantConfigUnits))) {
        hmi_settings_model_event(SettingsEvent::StatusReceived);
        stg_SetSecondScale();
    }
    // Here the reaction is handed to storeEach as a callback instead of being tested for in an if.
    storeEach(frame,
              {GLOBAL(u8FuelHistoryConfig), GLOBAL(u8AverageSpeedConfig), GLOBAL(u8FuelIFEConfig),
               GLOBAL(u8FuelIFENumericConfig)},
              RefreshFuelPages);
    if (store(frame, GLOBAL(u8TransTypeConfig))) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
    if (store(frame, GLOBAL(u8ElectronicBrakeECEConfig))) {
        MapEbrakeEceConfig();
        PushTelltaleConfig();
    }
    if (store(frame, GLOBAL(u8AutoStartStopConfig))) {
        RefreshFuelPages();
    }
    if (store(frame, GLOBAL(u8RegionConfig))) {
        changeRegion();
    }
    // Worked out after the fuel, start-stop and region settings are stored: IsAnyFuelPageAvailable
    // takes no arguments and can judge only by held state, so an earlier call could miss settings
    // from this very frame.
    u8FuelEconomyMenuConfig = IsAnyFuelPageAvailable() ? 1 : 0;
    if (update(u8LastFuelEconomyMenuConfig, u8FuelEconomyMenuConfig)) {
        hmi_system_model_event(SystemEvent::FuelMenuChanged);
    }
    // Sent for every configuration frame from then on, so a frame with new units can raise
    // StatusReceived twice, once above and once here.
    if (initialStateComplete()) {
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
}

void HmiRxLastScreen(sbus::FrameBytes frame) {
    // The page memory is only kept; no chart is told that it arrived.
    store(frame, {GLOBAL(u8LastActiveScreenStatus), GLOBAL(u8LastTripPageStatus),
                  GLOBAL(u8LastFuelPageStatus), GLOBAL(u8LastDriverPageStatus),
                  GLOBAL(u8LastSettingsPageStatus), GLOBAL(u8LastMainMenuPageStatus)});
}

void HmiRxMiniSpi(sbus::FrameBytes frame) {
    store(frame, {GLOBAL(u32MiniSpiOdo), GLOBAL(u8MiniSpiOdoStatus), GLOBAL(u8MiniSpiOdoUnits),
                  GLOBAL(u8MiniSpiScreen)});
}

void HmiRxSelfTest(sbus::FrameBytes frame) {
    store(frame, GLOBAL(u8SelfTestStatus));
    // A repeated status still makes the chart look again, because the result of store is not
    // tested.
    if (initialStateComplete()) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

void HmiRxEolTestAndCal(sbus::FrameBytes frame) {
    switch (EolCommand{readByte(frame, Signal::EolCommand)}) {
    case EolCommand::Leave: hmi_eol_model_event(EolEvent::Leave); break;
    case EolCommand::Picture:
        hmi_eol_model_picture_event(readByte(frame, Signal::EolArgument1));
        break;
    // Position leaves argument 1 unread and takes arguments 2 and 3 as signed bytes, while Colour
    // takes the same two as unsigned: a byte of 0xFF is -1 for the one and 255 for the other.
    case EolCommand::Position:
        hmi_eol_model_event_4(readSignedByte(frame, Signal::EolArgument2),
                              readSignedByte(frame, Signal::EolArgument3));
        break;
    case EolCommand::Colour:
        hmi_eol_model_event_1(readByte(frame, Signal::EolArgument1),
                              readByte(frame, Signal::EolArgument2),
                              readByte(frame, Signal::EolArgument3));
        break;
    }
}
