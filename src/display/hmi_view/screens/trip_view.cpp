/*
 * Puts the trip page on the display in two steps: the readings, the clock and the layout go to
 * their named values, then the left-hand frame is told to bring up the Trip content with its
 * headline, arrows and bottom text. The two small commands afterwards change just the frame's
 * bottom and leave the readings as sent.
 */
#include "display/hmi_view/screens/trip_view.h"

#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/screens/reading_view.h"

namespace {

struct {
    view::ReadingView distance{L"trip_dist_val_text", L"trip_dist_unit_text"};
    view::ReadingView averageEconomy{L"trip_afe_val_text", L"trip_afe_unit_text"};
    view::Forwarder clock{L"trip_clk_val_text"};
    view::Forwarder layout{L"trip_layout"};
} trip;

} // namespace

void HmiViewTripShow(const tTripPage& page, tHmiPageAnim transition) {
    // The four values share one delay taken from the transition, so none of them is sent to change
    // ahead of the rest.
    const u64 delayMs = contentDelayMs(transition);
    trip.distance.send(page.distance, delayMs);
    trip.averageEconomy.send(page.averageEconomy, delayMs);
    trip.clock.send(page.clock, delayMs);
    trip.layout.send(page.layout, delayMs);
    HmiViewLhsFrameShowPage({.content = tLhsContentDeck::Trip,
                             .bottomKind = LhsBottom::Text,
                             .upArrow = page.upArrow,
                             .downArrow = page.downArrow,
                             .headline = page.headline,
                             .bottom = page.bottom,
                             .transition = transition});
}

void HmiViewTripProgressStart(u32 durationMs) {
    HmiViewLhsFrameCommand(LhsFrameCommand::StartProgress, durationMs);
}

void HmiViewTripBottomShow() { HmiViewLhsFrameCommand(LhsFrameCommand::ShowBottomText); }
