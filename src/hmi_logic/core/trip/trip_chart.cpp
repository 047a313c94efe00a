/*
 * Runs two regions side by side while the trip page is shown: one picks and redraws the page, the
 * other follows an Ok press that is held to reset a trip. Chart events pass through shown(), which
 * hands them to the page region first and then, during a hold, to the hold region. Changed values
 * go straight to the page region. The hold keeps its own copy of the trip, so it resets the one it
 * began on.
 */
#include "hmi_logic/core/trip/trip_chart.h"

#include "display/hmi_view/screens/trip_view.h"
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/meter_pages.h"
#include "hmi_logic/core/system_chart.h"

namespace {

struct State {
    bool shown = false;
    Trip page = Trip::A;
    bool holding = false;
    Trip heldTrip = Trip::A; // the page may be flipped during the hold
    // Set once the reset commands are out, which is what makes a release worth reporting.
    bool resetDone = false;
};

State state;

void enterPage(Trip trip) {
    state.page = trip;
    SetLastTripPage(trip);
    SendLastScreenFrame();
    UpdateTripPage(trip);
}

void flipPage(tHmiPageAnim transition) {
    // Has to come before enterPage, whose UpdateTripPage uses the transition up.
    SetTripPageRequest(transition);
    enterPage(state.page == Trip::A ? Trip::B : Trip::A);
}

// Value changes also arrive while the chart is hidden or the other trip is up, and drawing then
// would put the wrong page on the display.
void refreshIfShown(Trip trip) {
    if (state.shown && state.page == trip) {
        UpdateTripPage(trip);
    }
}

void pageRegion(TripEvent event) {
    switch (event) {
    case TripEvent::UpPressed: flipPage(tHmiPageAnim::Up); break;
    case TripEvent::DownPressed: flipPage(tHmiPageAnim::Down); break;
    case TripEvent::OdometerChanged:
    case TripEvent::LanguageChanged: UpdateTripPage(state.page); break;
    case TripEvent::DistanceAChanged:
    case TripEvent::EconomyAChanged:
    case TripEvent::TimeAChanged: refreshIfShown(Trip::A); break;
    case TripEvent::DistanceBChanged:
    case TripEvent::EconomyBChanged:
    case TripEvent::TimeBChanged: refreshIfShown(Trip::B); break;
    default: break;
    }
}

void beginHold() {
    state.holding = true;
    state.resetDone = false;
    state.heldTrip = state.page;
    HmiTimerStartOneShot(HmiTimerSlot::TripReset, kResetHoldMs);
    HmiViewTripProgressStart(kResetHoldMs);
}

void resetHeldTrip() {
    state.resetDone = true;
    HmiTimerCancel(HmiTimerSlot::TripReset);
    SendTripResetCmd(state.heldTrip, TripResetStage::Requested);
    SendTripResetCmd(state.heldTrip, TripResetStage::Confirmed);
    HmiViewTripBottomShow();
}

// A hold given up early has sent no reset command, so its release is not reported either.
void reportRelease() {
    if (state.holding && state.resetDone) {
        SendTripResetCmd(state.heldTrip, TripResetStage::Released);
    }
}

void leaveHolding() {
    reportRelease();
    state.holding = false;
}

void holdingReset(TripEvent event) {
    switch (event) {
    case TripEvent::HoldElapsed: resetHeldTrip(); break;
    case TripEvent::OkPressed:
    case TripEvent::OkReleased:
        // Reads holding and resetDone, so it has to run before HoldEnded clears the hold.
        reportRelease();
        HmiViewTripBottomShow();
        hmi_classic_model_event(TripEvent::HoldEnded);
        break;
    case TripEvent::HoldEnded: leaveHolding(); break;
    default: break;
    }
}

void shown(TripEvent event) {
    if (event == TripEvent::Hide) {
        // Nothing is drawn while hidden, so this transition waits for the page that the next Show
        // enters.
        SetTripPageRequest(tHmiPageAnim::Jump);
        leaveHolding();
        state.shown = false;
    } else if (event == TripEvent::LeftPressed && !state.holding) {
        returnToMainMenu();
    } else if (event == TripEvent::OkPressed && !state.holding) {
        // This press must not reach holdingReset, which takes OkPressed as the end of a hold.
        // During a hold the branch is skipped, and a second press does end it.
        beginHold();
    } else {
        // Up and Down therefore still flip the page during a hold, while Left falls through both
        // regions without effect.
        pageRegion(event);
        if (state.holding) {
            holdingReset(event);
        }
    }
}

void hmi_classic_model_during_run(TripEvent event) {
    if (state.shown) {
        shown(event);
    } else if (event == TripEvent::Show) {
        state.shown = true;
        enterPage(GetLastTripPage());
    }
}

TripEvent hmi_classic_model_current_event = TripEvent::None;
Chart<TripEvent> chart{hmi_classic_model_current_event, [] {}, hmi_classic_model_during_run};

// The grouping is coarse because each of these events redraws the whole page: FuelUsed shares the
// economy event, and AverageSpeed falls under distance. What matters is that the trip is right.
TripEvent changeEvent(Trip trip, TripValue value) {
    const bool first = trip == Trip::A;
    switch (value) {
    case TripValue::Time: return first ? TripEvent::TimeAChanged : TripEvent::TimeBChanged;
    case TripValue::AverageEconomy:
    case TripValue::FuelUsed:
        return first ? TripEvent::EconomyAChanged : TripEvent::EconomyBChanged;
    default: return first ? TripEvent::DistanceAChanged : TripEvent::DistanceBChanged;
    }
}

} // namespace

void hmi_classic_model_reset_event() { chart.resetEvent(); }

void hmi_classic_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_classic_model_gateway() { chart.gateway(); }

void hmi_classic_model_event(TripEvent event) { chart.broadcast(event); }

void hmi_classic_model_enter(Button button, ButtonAction action) {
    chart.direct(buttonEvent(kStandardButtons<TripEvent>, button, action),
                 hmi_classic_model_during_run);
}

void hmi_classic_model_trip_event(Trip trip, TripValue value) {
    // Goes to the page region alone, as the hold region has no use for values.
    chart.direct(changeEvent(trip, value), pageRegion);
}

bool hmi_classic_model_is_reset_pending() { return state.holding; }

void HmiTripTimerExpired() { chart.broadcast(TripEvent::HoldElapsed); }

// At most one of the two events leads to a redraw, since refreshIfShown drops the trip that is not
// on the display.
void refreshTripDistances() {
    hmi_classic_model_trip_event(Trip::A, TripValue::Distance);
    hmi_classic_model_trip_event(Trip::B, TripValue::Distance);
}
