/*
 * Takes the charts together through reset, initialization, activation and start. The first three
 * steps loop over one table of functions; the start events are written out one by one, because
 * each chart has its own event type. initializeCharts must run before startCharts, which relies on
 * every chart being inactive.
 */
#include "hmi_logic/core/charts.h"

#include "hmi_logic/core/fuel/fuel_chart.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/core/trip/trip_chart.h"
#include "hmi_logic/features/driver_assist/driver_assist_chart.h"
#include "hmi_logic/features/end_of_line/end_of_line_chart.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"
#include "hmi_logic/features/infotainment/entertainment_chart.h"
#include "hmi_logic/features/infotainment/navigation_chart.h"
#include "hmi_logic/features/infotainment/phone_chart.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/warnings/interactive_warnings_chart.h"
#include "hmi_logic/warnings/warning_display_chart.h"

namespace {

struct LifeCycle {
    void (*resetEvent)();
    void (*initialize)();
    void (*gateway)();
};

// The row order is the order of activation. A new chart needs a row here and a start event in
// startCharts.
constexpr LifeCycle kCharts[] = {
    {hmi_system_model_reset_event, hmi_system_model_initialize, hmi_system_model_gateway},
    {hmi_warnings_velk_model_reset_event, hmi_warnings_velk_model_initialize,
     hmi_warnings_velk_model_gateway},
    {hmi_warnings_apps_model_reset_event, hmi_warnings_apps_model_initialize,
     hmi_warnings_apps_model_gateway},
    {hmi_classic_model_reset_event, hmi_classic_model_initialize, hmi_classic_model_gateway},
    {hmi_economy_model_reset_event, hmi_economy_model_initialize, hmi_economy_model_gateway},
    {hmi_eol_model_reset_event, hmi_eol_model_initialize, hmi_eol_model_gateway},
    {hmi_settings_model_reset_event, hmi_settings_model_initialize, hmi_settings_model_gateway},
    {hmi_das_model_reset_event, hmi_das_model_initialize, hmi_das_model_gateway},
    {hmi_etm_velk_model_reset_event, hmi_etm_velk_model_initialize, hmi_etm_velk_model_gateway},
    {hmi_ent_model_reset_event, hmi_ent_model_initialize, hmi_ent_model_gateway},
    {hmi_nav_model_reset_event, hmi_nav_model_initialize, hmi_nav_model_gateway},
    {hmi_phone_model_reset_event, hmi_phone_model_initialize, hmi_phone_model_gateway},
};

} // namespace

void initializeCharts() {
    // A pass of its own, so that no chart is initialized while another still holds an old event.
    for (const LifeCycle& chart : kCharts) {
        chart.resetEvent();
    }
    for (const LifeCycle& chart : kCharts) {
        chart.initialize();
    }
}

void startCharts() {
    // The first gateway call only moves a chart from inactive to waiting. A start event sent
    // before it would be used up by that move, and the chart would stay waiting.
    for (const LifeCycle& chart : kCharts) {
        chart.gateway();
    }
    // The order matters, because an event that an entry action sends runs at once. A chart further
    // down is still waiting then and ignores anything but its start event.
    hmi_system_model_event(SystemEvent::Start);
    hmi_classic_model_event(TripEvent::Start);
    hmi_economy_model_event(FuelEvent::Start);
    hmi_eol_model_event(EolEvent::Start);
    hmi_warnings_velk_model_event(WarningDisplayEvent::Start);
    hmi_warnings_apps_model_event(InteractiveWarningsEvent::Start);
    hmi_settings_model_event(SettingsEvent::Start);
    hmi_das_model_event(DriverAssistEvent::Start);
    hmi_etm_velk_model_event(EtmEvent::Start);
    hmi_ent_model_event(EntertainmentEvent::Start);
    hmi_nav_model_event(NavigationEvent::Start);
    hmi_phone_model_event(PhoneEvent::Start);
}
