/*
 * Brings the cluster up in one pass: settings that others depend on, then the stored values for
 * the views, then the charts, and last the display and the report to the vehicle.
 */
#include "hmi_logic/core/initial_push.h"

#include "display/hmi_view/cluster/startup.h"
#include "hmi_logic/core/charts.h"
#include "hmi_logic/core/cluster/gauge_records.h"
#include "hmi_logic/core/cluster/indicators.h"
#include "hmi_logic/core/cluster/read_outs.h"
#include "hmi_logic/core/font_variant.h"
#include "hmi_logic/core/frames/button_frames.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/infotainment/caller_ids.h"
#include "hmi_logic/settings/settings_services.h"
#include "infrastructure/sbus/send.h"

namespace {

void RefreshClusterDisplays() {
    UpdateOdometerDisplay();
    FormatOutsideTemp();
    UpdateCompassDisplay();
    UpdateDteDisplay();
    UpdateRedlineForEngineType();
    pushIndicators();
}

} // namespace

void HmiPushInitialValues() {
    // Each of these depends on two frames, which may have come in either order.
    HmiSelectFontEngine();
    MapEbrakeEceConfig();

    stg_SetLanguage();
    RefreshClusterDisplays();
    HmiViewSpeedometerSet(u16SpeedGauge);
    HmiViewTachometerSet(u16TachGauge);
    pushGaugeRecords();
    stg_SetSecondScale();
    UpdateCcdDisplay();

    // The charts must be running before the re-evaluation and the held buttons below reach them.
    startCharts();
    PhnUpdateCallerId(); // a call may be ringing already
    hmi_system_model_event(SystemEvent::Reevaluate);
    pushHeldButtons();

    // Comes after the views and charts have been filled, so the display does not light up on empty
    // content; the vehicle is told only afterwards.
    HmiGfxDisplayOn();
    sbus::send(Signal::InitData, sbus::kInitClusterUp);
}
