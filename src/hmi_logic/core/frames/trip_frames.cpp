/*
 * Stores the odometer, trip and fuel signals and refreshes the displays that show them. Signals
 * are stored singly or in small groups, because a change of units, value or status concerns
 * different displays. The reactions hang on changes, so a frame that repeats the stored values
 * refreshes nothing.
 */
#include "hmi_logic/core/frames/trip_frames.h"

#include "hmi_logic/core/cluster/read_outs.h"
#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/fuel/fuel_chart.h"
#include "hmi_logic/core/signals/trip_signals.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/core/trip/trip_chart.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"
#include "hmi_logic/settings/settings_chart.h"

namespace {

// Above this, the low-fuel input asks for a popup that quotes the distance to empty.
constexpr u16 kLowFuelWithoutDistance = 2;

// Ties a signal to the trip and the kind of value it belongs to, so that one loop can tell the
// trip chart what changed.
struct TripField {
    SignalGlobal signal;
    Trip trip;
    TripValue kind;
};

// Several rows may share a kind, and each changed row raises its own event. When trip A goes from
// 1:59:59 to 2:00:00, hours, minutes and seconds raise three Time events, and by the last of them
// all three are stored.
constexpr TripField kTripFields[] = {
    {GLOBAL(u32TripADistance), Trip::A, TripValue::Distance},
    {GLOBAL(u8TripADistanceStatus), Trip::A, TripValue::Distance},
    {GLOBAL(u16TripATimeHours), Trip::A, TripValue::Time},
    {GLOBAL(u8TripATimeMinutes), Trip::A, TripValue::Time},
    {GLOBAL(u8TripATimeSeconds), Trip::A, TripValue::Time},
    {GLOBAL(u8TripATimeStatus), Trip::A, TripValue::Time},
    {GLOBAL(u32TripAFuelUsed), Trip::A, TripValue::FuelUsed},
    {GLOBAL(u8TripAFuelUsedStatus), Trip::A, TripValue::FuelUsed},
    {GLOBAL(u16TripAAvgFuel), Trip::A, TripValue::AverageEconomy},
    {GLOBAL(u8TripAAvgFuelStatus), Trip::A, TripValue::AverageEconomy},
    {GLOBAL(u16TripAAvgSpeed), Trip::A, TripValue::AverageSpeed},
    {GLOBAL(u8TripAAvgSpeedStatus), Trip::A, TripValue::AverageSpeed},
    {GLOBAL(u32TripBDistance), Trip::B, TripValue::Distance},
    {GLOBAL(u8TripBDistanceStatus), Trip::B, TripValue::Distance},
    {GLOBAL(u16TripBTimeHours), Trip::B, TripValue::Time},
    {GLOBAL(u8TripBTimeMinutes), Trip::B, TripValue::Time},
    {GLOBAL(u8TripBTimeSeconds), Trip::B, TripValue::Time},
    {GLOBAL(u8TripBTimeStatus), Trip::B, TripValue::Time},
    {GLOBAL(u32TripBFuelUsed), Trip::B, TripValue::FuelUsed},
    {GLOBAL(u8TripBFuelUsedStatus), Trip::B, TripValue::FuelUsed},
    {GLOBAL(u16TripBAvgFuel), Trip::B, TripValue::AverageEconomy},
    {GLOBAL(u8TripBAvgFuelStatus), Trip::B, TripValue::AverageEconomy},
    {GLOBAL(u16TripBAvgSpeed), Trip::B, TripValue::AverageSpeed},
    {GLOBAL(u8TripBAvgSpeedStatus), Trip::B, TripValue::AverageSpeed},
};

// Keeps the three results apart, because units, value and status have different followers. Each
// store() has its own statement, so none is skipped when another reports a change.
void receiveOdometer(sbus::FrameBytes frame) {
    const bool unitsChanged = store(frame, GLOBAL(u8OdoUnits));
    if (unitsChanged) {
        hmi_system_model_event(SystemEvent::OdometerChanged);
        UpdateDteDisplay();
        RefreshFuelPages();
    }
    const bool valueChanged = store(frame, GLOBAL(u32Odo));
    const bool statusChanged = store(frame, GLOBAL(u8OdoStatus));
    // A status change also reaches the trip distances and the fuel pages, which a mere change of
    // the value does not.
    if (statusChanged) {
        refreshTripDistances();
        RefreshFuelPages();
    }
    // Redraws the odometer once, after units, value and status are all stored.
    if (unitsChanged || valueChanged || statusChanged) {
        UpdateOdometerDisplay();
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
}

void showDistanceToEmpty() {
    UpdateDteDisplay();
    // The system chart is asked again from a warning value of 3 upwards. At 2 or below only the
    // display of the distance is updated.
    if (u16LowFuelWrn > kLowFuelWithoutDistance) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
}

} // namespace

void HmiRxOdoTrip(sbus::FrameBytes frame) {
    receiveOdometer(frame);
    for (const TripField& field : kTripFields) {
        if (store(frame, field.signal)) {
            hmi_classic_model_trip_event(field.trip, field.kind);
        }
    }
    // Stored without any reaction of their own.
    store(frame, {GLOBAL(u8TripAStatus), GLOBAL(u8TripBStatus)});
    if (store(frame, GLOBAL(u8FEMetricUnitsConfig))) {
        hmi_system_model_event(SystemEvent::OdometerChanged);
    }
}

void HmiRxFuelEcoMode(sbus::FrameBytes frame) {
    // The bars come first so that a refresh set off by one of the signals below already finds
    // them. A changed bar alone refreshes nothing.
    store(frame, {GLOBAL(u8FuelHistoryDurationStatus), GLOBAL(u8FuelHistoryBarGraph1),
                  GLOBAL(u8FuelHistoryBarGraph2), GLOBAL(u8FuelHistoryBarGraph3),
                  GLOBAL(u8FuelHistoryBarGraph4), GLOBAL(u8FuelHistoryBarGraph5),
                  GLOBAL(u8FuelHistoryBarGraphStatus5)});
    // Refreshes after each changed signal, so three changes in one frame mean three refreshes.
    storeEach(frame,
              {GLOBAL(u16FuelAFE), GLOBAL(u16FuelIFE), GLOBAL(u8FuelHistoryBarGraphStatus1),
               GLOBAL(u8FuelHistoryBarGraphStatus2), GLOBAL(u8FuelHistoryBarGraphStatus3),
               GLOBAL(u8FuelHistoryBarGraphStatus4), GLOBAL(u8FuelUnits), GLOBAL(u8FuelAFEStatus),
               GLOBAL(u8FuelIFEStatus), GLOBAL(u16AverageSpeed), GLOBAL(u8FuelIFEDisplayType)},
              RefreshFuelPages);
    // Kept apart from the list above because the engineering test pages need a refresh too.
    if (store(frame, GLOBAL(u8FuelMetricUnits))) {
        RefreshFuelPages();
        hmi_etm_velk_model_event(EtmEvent::Refresh);
    }
    // A change of the distance and of its status in the same frame runs the function twice.
    storeEach(frame, {GLOBAL(u16FuelDTE), GLOBAL(u8FuelDTEStatus)}, showDistanceToEmpty);
}
