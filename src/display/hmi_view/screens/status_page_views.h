// The engine objects of the seat-belt and tyre-pressure pages, without their headlines. The warning
// layer and the menu each have a set under their own names. For the logic task.
#pragma once

#include "display/hmi_view/screens/status_pages.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace view {

struct SeatBeltView {
    Forwarder seatLayout;
    Forwarder beltCount;
    std::array<Forwarder, kSeatCount> seats;

    void send(const tRbmPage& page) {
        seatLayout.send(page.seatLayout);
        beltCount.send(page.beltCount);
        sendAll(seats, page.seats);
    }
};

struct TyrePressureView {
    Forwarder units;
    std::array<Forwarder, kTyreCount> pressures;
    std::array<Forwarder, kTyreCount> tyres;
    Forwarder frontPlacard;
    Forwarder rearPlacard;
    Forwarder placardLabel;

    void send(const tTpmsPage& page) {
        units.send(page.units);
        sendAll(pressures, page.pressures);
        sendAll(tyres, page.tyres);
        frontPlacard.send(page.frontPlacard);
        rearPlacard.send(page.rearPlacard);
        placardLabel.send(page.placardLabel);
    }
};

} // namespace view
