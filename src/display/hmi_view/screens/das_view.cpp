/*
 * Turns one tDasViewData snapshot into values for the design's named variables, through senders
 * that live in file-level structs between calls. An update sends the set speed, the distance, the
 * lanes and the signs first, then the digital speed and the layout, and at the end what fills the
 * dial and its background. The background is also the answer to HmiViewDasVisible, so both the
 * update and the reset set it before they bring the cluster layout up to date.
 */
#include "display/hmi_view/screens/das_view.h"

#include <algorithm>

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

constexpr u64 kCarMoveMs = 200;
constexpr u64 kStatusTextDelayMs = 250; // until the car in front has moved

struct {
    view::Deck background{L"das_background_deck"};
    view::Forwarder content{L"das_car_deck"};
    view::Forwarder layout{L"das_layout"};
    view::Forwarder digitalSpeed{L"digital_speed_value_integer"};
    view::Forwarder digitalSpeedUnit{L"digital_speed_units_text"};
} das;

struct {
    view::Forwarder telltale{L"das_telltale_1_deck"};
    view::Forwarder shown{L"das_lim_text_deck"};
    view::Forwarder speed{L"das_lim_set_speed_text"};
    view::Forwarder speedInactive{L"das_lim_set_speed_inactive"};
    view::Forwarder unit{L"das_lim_set_speed_unit_text"};
    view::Forwarder unitInactive{L"das_lim_set_speed_unit_inactive"};
} setting;

struct {
    view::Deck shown{L"das_distance_text_deck"};
    view::Forwarder text{L"das_lim_distance_bar_text"};
    view::Forwarder style{L"das_lim_distance_bar_inactive"};
} status;

struct {
    view::Forwarder laneKeeping{L"das_lka_status_deck"};
    view::Forwarder leftLane{L"das_lane_left_assist_deck"};
    view::Forwarder rightLane{L"das_lane_right_assist_deck"};
    view::Forwarder distance{L"das_distance_active_deck"};
    view::Forwarder distanceIndex{L"das_dia_deck"};
    view::Forwarder gapSetting{L"das_acc_distance_pos_anim"};
    view::Forwarder carInFront{L"das_car_in_front_deck"};
    view::Sweep carPosition{L"das_car_in_front_yorigin", kCarAheadWithText, kCarAheadWithoutText,
                            kCarMoveMs};
    // The last target asked for, not where the car is at this moment. It starts at -55, so a first
    // request for -55 starts no sweep.
    i32 carTarget = kCarAheadWithText;
} road;

struct SignView {
    view::Forwarder card;
    view::Forwarder aged;
    view::Forwarder status;
    view::Forwarder speed;

    // Age has a variable of its own, so an aged sign falls back to Plain in the other one: Aged
    // sends true and Plain, New sends false and New.
    void mark(SignStatus shown) {
        aged.send(shown == SignStatus::Aged);
        status.send(shown == SignStatus::Aged ? SignStatus::Plain : shown);
    }

    void send(const DasSpeedSign& sign) {
        // Speed signs follow the no-passing signs in the same numbering: Unknown becomes card 13
        // and Limit card 14, clear of the mirrored LorriesEnded at 12.
        card.send(signCard(sign.kind));
        speed.send(sign.speed);
        // The status that comes with an unknown sign is dropped, so such a sign is marked neither
        // new nor aged.
        mark(sign.kind == SpeedSign::Unknown ? SignStatus::Plain : sign.status);
    }

    void send(NoPassingSign sign, NoPassingStatus age) {
        card.send(sign);
        switch (age) {
        case NoPassingStatus::Plain: mark(SignStatus::Plain); break;
        case NoPassingStatus::New: mark(SignStatus::New); break;
        // A default, not a case for Aged, so that values from 3 up, which have no name, end here
        // too.
        default: mark(SignStatus::Aged); break;
        }
    }
};

struct {
    view::Forwarder source{L"tsr_deck"};
    view::Forwarder navigationSpeed{L"nav_speed_integer"};
    SignView first{L"tsr1_deck", L"tsr1_aged_deck", L"tsr1_status", L"tsr1_speed_integer"};
    SignView second{L"tsr2_deck", L"tsr2_aged_deck", L"tsr2_status", L"tsr2_speed_integer"};
} signs;

// Updates may come faster than the car moves, and one that began each time anew would never arrive.
void moveCarInFront(i32 target) {
    if (road.carTarget != target) {
        road.carTarget = target;
        road.carPosition.sweepTo(target);
    }
}

void showSetting(const tDasViewData& page) {
    setting.telltale.send(page.telltale);
    // Switched on by each update, whatever the texts hold; the reset is what switches it off.
    setting.shown.send(true);
    setting.speed.send(page.setSpeed);
    setting.speedInactive.send(page.setSpeedInactive);
    setting.unit.send(page.unit);
    setting.unitInactive.send(page.unitInactive);
}

void showDistance(const tDasViewData& page) {
    // A distance indication needs a car to point at, so it brings one up even when carInFront is
    // false.
    road.carInFront.send(page.distanceIndication || page.carInFront);
    road.gapSetting.send(page.gapSetting);
    if (page.distanceIndication) {
        const std::size_t last = kCarAheadByDistance.size() - 1;
        // The index is held within the table: 7 gives -11, and 20 reads the last entry, 15, which
        // gives 0.
        moveCarInFront(kCarAheadByDistance[std::min<std::size_t>(page.distanceIndex, last)]);
        status.shown.change(false);
        road.distance.send(DasDistance::Measured);
        road.distanceIndex.send(page.distanceIndex);
        // The status text and its style stay as last sent; the first update without the indication
        // sends them anew.
        return;
    }
    const bool hasText = !isAbsent(page.statusText);
    moveCarInFront(hasText ? kCarAheadWithText : kCarAheadWithoutText);
    status.style.send(page.statusStyle);
    status.text.send(page.statusText);
    // A text waits 250 ms, 50 more than the car's sweep to -55 takes, while hiding asks for no
    // delay.
    status.shown.change(hasText, hasText ? kStatusTextDelayMs : 0);
    road.distance.send(page.distanceBar);
}

void showLanes(const tDasViewData& page) {
    const auto shown = [&](DasLane lane) {
        // With lane keeping on, a side without a state shows as NotFound instead of staying empty.
        // With it off, both sides pass through unchanged.
        return page.laneKeeping && lane == DasLane::None ? DasLane::NotFound : lane;
    };
    road.leftLane.send(shown(page.leftLane));
    road.rightLane.send(shown(page.rightLane));
    road.laneKeeping.send(page.laneKeeping);
}

// One source wins: navigation first, then the camera, and that only in the mode Always, so
// OnDemand shows no more here than Off. The values of a source that is not chosen are not sent and
// keep their last state.
void showSigns(const tDasViewData& page) {
    if (page.navigationSignShown) {
        signs.source.send(DasSigns::Navigation);
        signs.navigationSpeed.send(page.navigationSpeedLimit);
    } else if (page.signsPresent && page.signMode == DasSignMode::Always) {
        signs.source.send(DasSigns::Camera);
        signs.first.send(page.firstSign);
        if (page.noPassing == NoPassingSign::None) {
            signs.second.send(page.secondSign);
        } else {
            signs.second.send(page.noPassing, page.noPassingStatus);
        }
    } else {
        signs.source.send(DasSigns::None);
    }
}

} // namespace

void HmiViewDasUpdate(const tDasViewData& page) {
    showSetting(page);
    showDistance(page);
    showLanes(page);
    showSigns(page);
    das.digitalSpeed.send(page.digitalSpeed);
    das.digitalSpeedUnit.send(page.digitalSpeedUnit);
    das.layout.send(page.layout);
    das.content.send(page.content);
    das.background.send(page.content != DasContent::None);
    HmiViewClusterLayoutUpdate();
}

// A single 0 serves all nine decks in the loop, as it stands for None or false, and for the gap
// setting for the shortest gap. Speeds, units and the car's position are left alone, so carTarget
// still matches the last sweep asked for.
void HmiViewDasReset() {
    status.text.send(kAbsentLine);
    status.shown.change(false);
    for (view::Forwarder* deck :
         {&setting.telltale, &setting.shown, &road.carInFront, &road.distance, &road.gapSetting,
          &road.leftLane, &road.rightLane, &signs.source, &das.content}) {
        deck->send(0);
    }
    das.background.send(false);
    HmiViewClusterLayoutUpdate();
}

bool HmiViewDasVisible() { return das.background.isShown(); }
