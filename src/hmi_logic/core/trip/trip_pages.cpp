/*
 * Turns the current trip signals into a finished page for the view, remembers which trip was shown
 * last, and sends the reset command for a trip. UpdateTripPage rebuilds the whole page on each
 * call, so a caller need not say what changed. A transition set through SetTripPageRequest is held
 * in nextTransition until the next update takes it.
 */
#include "hmi_logic/core/trip/trip_pages.h"

#include <utility>

#include "display/hmi_view/screens/trip_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/meter_pages.h"
#include "hmi_logic/core/signals/page_memory_signals.h"
#include "hmi_logic/core/signals/trip_signals.h"
#include "infrastructure/sbus/send.h"

namespace {

constexpr u8 kRememberedTripA = 0;
constexpr u8 kRememberedTripB = 2;

tHmiPageAnim nextTransition = tHmiPageAnim::None;

// The values are references to the live signals, so the two constant tables below never go stale.
// The headline is the only copy.
struct TripSignals {
    Text headline;
    const u32& distance;
    const u16& averageEconomy;
    const u8& averageEconomyStatus;
    const u16& hours;
    const u8& minutes;
    const u8& seconds;
};

constexpr TripSignals kTripA{Text::TripA,          u32TripADistance,  u16TripAAvgFuel,
                             u8TripAAvgFuelStatus, u16TripATimeHours, u8TripATimeMinutes,
                             u8TripATimeSeconds};
constexpr TripSignals kTripB{Text::TripB,          u32TripBDistance,  u16TripBAvgFuel,
                             u8TripBAvgFuelStatus, u16TripBTimeHours, u8TripBTimeMinutes,
                             u8TripBTimeSeconds};

// Miles decide first: u8FEMetricUnitsConfig counts only when u8OdoUnits is not 0. With 1 and 0 the
// unit is km/l, with 1 and 1 it is l/100 km.
Text economyUnit() {
    if (u8OdoUnits == 0) {
        return Text::UnitMilesPerGallon;
    }
    return u8FEMetricUnitsConfig != 0 ? Text::UnitLitresPer100Km : Text::UnitKmPerLitre;
}

} // namespace

// Values other than 2 read as trip A, so an unexpected one still gives a valid page.
Trip GetLastTripPage() { return u8LastTripPageStatus == kRememberedTripB ? Trip::B : Trip::A; }

void SetLastTripPage(Trip trip) {
    u8LastTripPageStatus = trip == Trip::B ? kRememberedTripB : kRememberedTripA;
}

void SetTripPageRequest(tHmiPageAnim transition) { nextTransition = transition; }

void UpdateTripPage(Trip trip) {
    const TripSignals& signals = trip == Trip::A ? kTripA : kTripB;
    tTripPage page{.upArrow = true, .downArrow = true, .layout = regionalLayout()};
    HmiTextGet(signals.headline, page.headline);
    HmiTextGet(Text::HoldOkToReset, page.bottom);

    // Only the distance gives way to dashes; economy and time are shown whatever the odometer's
    // status.
    if (odometerStatus() == OdometerStatus::Unknown || odometerStatus() == OdometerStatus::Error) {
        copyText(page.distance.value, L"----.-");
    } else {
        formatTenths(page.distance.value, signals.distance);
    }
    HmiTextGet(u8OdoUnits == 0 ? Text::UnitMiles : Text::UnitKilometres, page.distance.unit);

    page.averageEconomy.value =
        economyText(signals.averageEconomy, ValueStatus{signals.averageEconomyStatus});
    HmiTextGet(economyUnit(), page.averageEconomy.unit);

    // 3 hours, 4 minutes and 5 seconds read 3:04:05.
    formatText(page.clock, L"%lu:%02lu:%02lu", signals.hours, signals.minutes, signals.seconds);
    // Taking the transition also clears it, so that a later refresh of values is not animated.
    HmiViewTripShow(page, std::exchange(nextTransition, tHmiPageAnim::None));
}

void SendTripResetCmd(Trip trip, TripResetStage stage) {
    sbus::send(trip == Trip::A ? Signal::TripAResetCmd : Signal::TripBResetCmd,
               static_cast<u32>(stage));
}
