/*
 * Shows the left-hand menu's pages for driver alertness, torque distribution, traffic signs, seat
 * belts and tyre pressures. Each show function first hands the content and headline to the
 * left-hand frame and then sends the page's values to view objects that live as long as the
 * program. Most pages are passed straight on, but torque is scaled, a sign's status is split over
 * two decks, and a paused alertness cursor depends on the value that its forwarder already holds.
 */
#include "display/hmi_view/screens/vehicle_status_view.h"

#include <algorithm>

#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/screens/status_page_views.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"

namespace {

constexpr i32 kFullTorquePercent = 100;
constexpr u64 kTorqueSweepMs = 100;

struct TorqueBar : view::Sweep {
    explicit TorqueBar(const wchar_t* name)
        : view::Sweep(name, 0, kTorqueBarFull, kTorqueSweepMs) {}

    // Percentages above 100 are capped, so the bar can't run past its end. Multiplying before
    // dividing matters in integers: 50 percent gives half of kTorqueBarFull, whereas 50 / 100
    // taken first would give 0.
    void show(i32 percent) {
        sweepTo(std::min(percent, kFullTorquePercent) * kTorqueBarFull / kFullTorquePercent);
    }
};

struct SignView {
    view::Forwarder kind;
    view::Forwarder restriction;
    view::Forwarder speed;
    view::Forwarder aged;
    view::Forwarder status;

    // Age has a deck of its own, so the status deck never receives Aged: an aged sign sends true
    // to the one and Plain to the other. The look is a parameter because callers may adjust it,
    // and sign.status is not read here.
    void send(const SignOnShow& sign, SignStatus look) {
        kind.send(sign.kind);
        restriction.send(sign.restriction);
        speed.send(sign.speed);
        aged.send(look == SignStatus::Aged);
        status.send(look == SignStatus::Aged ? SignStatus::Plain : look);
    }
};

view::Forwarder alertnessCursor{L"driver_monitoring_cursor"};
view::Forwarder alertnessText{L"driver_monitoring_text"};

// The order must match tAwdPage::torque, front left, front right, rear left, rear right, because
// bars and percentages are paired by index.
std::array<TorqueBar, 4> torqueBars{
    TorqueBar{L"vantor_awd_fl_value"}, TorqueBar{L"vantor_awd_fr_value"},
    TorqueBar{L"vantor_awd_rl_value"}, TorqueBar{L"vantor_awd_rr_value"}};
view::Forwarder terrainMode{L"grd_mode"};
std::array<view::Forwarder, 3> terrainLines{L"grd_mode_line_1_text", L"grd_mode_line_2_text",
                                            L"grd_mode_line_3_text"};

SignView firstSign{L"tsr1_iod_deck", L"tsr1_iod_restriction_deck", L"tsr1_iod_speed_integer",
                   L"tsr1_iod_aged_deck", L"tsr1_iod_status"};
SignView secondSign{L"tsr2_iod_deck", L"tsr2_iod_restriction_deck", L"tsr2_iod_speed_integer",
                    L"tsr2_iod_aged_deck", L"tsr2_iod_status"};

view::SeatBeltView seatBelts{.seatLayout = L"rbm_config",
                             .beltCount = L"rbm_belt_count_deck",
                             .seats = {L"rbm_r1d_deck", L"rbm_r1p_deck", L"rbm_r2d_deck",
                                       L"rbm_r2m_deck", L"rbm_r2p_deck", L"rbm_r3d_deck",
                                       L"rbm_r3m_deck", L"rbm_r3p_deck"}};

// Here the order is by side, left front, left rear, right front, right rear, unlike the torque
// bars, which go by axle.
view::TyrePressureView tyrePressures{
    .units = L"tpms_units_text",
    .pressures = {L"tpms_left_front_tire_text", L"tpms_left_rear_tire_text",
                  L"tpms_right_front_tire_text", L"tpms_right_rear_tire_text"},
    .tyres = {L"tpms_left_front_tire_deck", L"tpms_left_rear_tire_deck",
              L"tpms_right_front_tire_deck", L"tpms_right_rear_tire_deck"},
    .frontPlacard = L"tpms_front_placard_tire_text",
    .rearPlacard = L"tpms_rear_placard_tire_text",
    .placardLabel = L"tpms_specified_text"};

void showFrame(tLhsContentDeck content, TextView headline, tHmiPageAnim transition) {
    HmiViewLhsFrameShowPage({.content = content, .headline = headline, .transition = transition});
}

// Turns the cursor value on show into its paused counterpart. A value at or above
// kPausedLevelOffset is returned as it is, so showing the paused page again doesn't add the offset
// twice.
i32 pausedCursor(i32 shown) {
    if (shown >= kPausedLevelOffset) {
        return shown;
    }
    // Just the values listed in kAlertnessLevels have a paused form; from any other state the
    // cursor goes to PausedWithoutLevel.
    const bool isLevel = std::ranges::count(kAlertnessLevels, static_cast<Alertness>(shown)) != 0;
    return isLevel ? shown + kPausedLevelOffset : static_cast<i32>(Alertness::PausedWithoutLevel);
}

// Only a speed limit can be exceeded.
SignStatus secondSignLook(const SignOnShow& sign) {
    // Both kinds of speed limit keep their status unchanged.
    if (sign.kind == TrafficSign::SpeedLimit || sign.kind == TrafficSign::SpeedLimitEnded) {
        return sign.status;
    }
    // For other signs the exceeded part is dropped and the rest kept: NewAndExceeded becomes New,
    // and Exceeded becomes Plain. What is left over is shown as Aged.
    switch (sign.status) {
    case SignStatus::Plain:
    case SignStatus::Exceeded: return SignStatus::Plain;
    case SignStatus::New:
    case SignStatus::NewAndExceeded: return SignStatus::New;
    default: return SignStatus::Aged;
    }
}

} // namespace

void HmiViewDriverMonitoringShow(const tDriverMonitorPage& page, tHmiPageAnim transition) {
    showFrame(tLhsContentDeck::DriverMonitoring, page.headline, transition);
    // The page says that monitoring is paused but not at which level, so the level is taken from
    // the cursor's current value. It has to be read before the send replaces it.
    alertnessCursor.send(page.state == Alertness::Paused ? pausedCursor(alertnessCursor.getValue())
                                                         : static_cast<i32>(page.state));
    alertnessText.send(page.text);
}

void HmiViewAwdShow(const tAwdPage& page, tHmiPageAnim transition) {
    showFrame(tLhsContentDeck::AwdTorque, page.headline, transition);
    for (std::size_t wheel = 0; wheel < torqueBars.size(); ++wheel) {
        torqueBars[wheel].show(page.torque[wheel]);
    }
    terrainMode.send(page.mode);
    view::sendAll(terrainLines, page.lines);
}

void HmiViewTrafficSignShow(const tTsrPage& page, tHmiPageAnim transition) {
    showFrame(tLhsContentDeck::TrafficSigns, page.headline, transition);
    // Without a sign the status has no meaning, so Plain is sent, which also clears the aged deck.
    firstSign.send(page.first,
                   page.first.kind == TrafficSign::None ? SignStatus::Plain : page.first.status);
    secondSign.send(page.second, secondSignLook(page.second));
}

void HmiViewRbmShow(const tRbmPage& page, tHmiPageAnim transition) {
    showFrame(tLhsContentDeck::RearSeatBelts, page.headline, transition);
    seatBelts.send(page);
}

void HmiViewTyrePressureShow(const tTpmsPage& page, tHmiPageAnim transition) {
    showFrame(tLhsContentDeck::TyrePressure, page.headline, transition);
    tyrePressures.send(page);
}
