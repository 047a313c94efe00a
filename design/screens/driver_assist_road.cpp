// The road ahead, in perspective.
#include "design/screens/driver_assist.h"

namespace design {
namespace {

// The middle of a lane line runs between these.
constexpr Spot kLaneFar{25, -124};
constexpr Spot kLaneNear{76, 58};

constexpr Point kOwnCar{0, 34};
constexpr int kOwnCarSize = 60;
constexpr Point kCarAhead{0, -50}; // at position 0
constexpr int kCarAheadSize = 42;
constexpr Point kLaneKeepingMark{-108, 24};
constexpr int kLaneKeepingSize = 30;

constexpr int kGapStart = 2; // just ahead of the own car
constexpr int kGapMargin = 16;
constexpr int kBarHeight = 8;
constexpr int kBarPitch = 16;

// Interpolates between the ends of the right lane line; the left one is the negative. At y = 2 it
// gives 25 + 51 * 126 / 182, about 60.3.
constexpr double laneAt(double y) {
    return kLaneFar.x + (kLaneNear.x - kLaneFar.x) * (y - kLaneFar.y) / (kLaneNear.y - kLaneFar.y);
}

Drawing surface() {
    const int reach = static_cast<int>(kLaneNear.x);
    const int top = static_cast<int>(kLaneFar.y);
    return Drawing("road", Box{-reach, top, 2 * reach, static_cast<int>(kLaneNear.y) - top})
        .polygon({{-kLaneFar.x, kLaneFar.y}, kLaneFar, kLaneNear, {-kLaneNear.x, kLaneNear.y}},
                 filled(theme::kHub));
}

// `side` is -1 for the left line and +1 for the right one.
Drawing laneLine(int side, Colour colour, double boldness) {
    // Room beside the line's middle for its thickness. At a boldness of 1.5 the near end reaches 6
    // pixels to each side; a boldness above 2 would pass these 8 pixels and leave the drawing's
    // box.
    constexpr int kSlack = 8;
    const int width = static_cast<int>(kLaneNear.x - kLaneFar.x) + 2 * kSlack;
    const int left = static_cast<int>(side > 0 ? kLaneFar.x : -kLaneNear.x) - kSlack;
    Drawing line("lane_line", Box{left, static_cast<int>(kLaneFar.y), width,
                                  static_cast<int>(kLaneNear.y - kLaneFar.y)});
    // These are half widths: at a boldness of 1 the line is 3 pixels across at the far end and 8
    // at the near one.
    const double far = 1.5 * boldness;
    const double near = 4 * boldness;
    return line.polygon({{side * kLaneFar.x - far, kLaneFar.y},
                         {side * kLaneFar.x + far, kLaneFar.y},
                         {side * kLaneNear.x + near, kLaneNear.y},
                         {side * kLaneNear.x - near, kLaneNear.y}},
                        filled(colour));
}

void lane(Deck deck, int side) {
    deck.card(DasLane::NotFound).picture(laneLine(side, theme::kTextDisabled, 1));
    deck.card(DasLane::Tracked).picture(laneLine(side, theme::kGreen, 1));
    deck.card(DasLane::Steering).picture(laneLine(side, theme::kAmber, 1.5));
    deck.card(DasLane::Departing).picture(laneLine(side, theme::kRed, 1.5));
}

// One more bar is lit for each setting of the gap.
void gapBars(Group card, Colour colour) {
    for (int bar = 0; bar < kDasGapSettings; ++bar) {
        const int y = kGapStart - kBarHeight / 2 - bar * kBarPitch;
        // The bars narrow with the lane: the first, at y = -2, is 2 * 43 = 86 pixels wide, and the
        // second, at y = -18, is 76.
        const Box box = centredAt({0, y}, 2 * static_cast<int>(laneAt(y) - kGapMargin), kBarHeight);
        // The track goes in first and lies under the lit bar, so that an unlit setting still shows
        // its place.
        card.panel(box, filled(theme::kTrack), kBarHeight / 2.0);
        fromValue(card, "das_acc_distance_pos_anim", bar)
            .panel(box, filled(colour), kBarHeight / 2.0);
    }
}

Colour measuredGapColour(int position) {
    constexpr int kLastRed = -1;
    constexpr int kLastAmber = -11;
    // The two ends of the table are taken out first, or the tests below would give them one of the
    // distance colours. Between them a larger position is nearer: -1 is red, -5 amber and -12
    // green.
    if (position == kCarAheadByDistance.front() || position == kCarAheadByDistance.back()) {
        return theme::kTrack;
    }
    if (position >= kLastRed) {
        return theme::kRed;
    }
    return position >= kLastAmber ? theme::kAmber : theme::kGreen;
}

// The stretch of road up to the car in front.
Drawing measuredGap(int position) {
    // The lower edge of the car in front: at position -20 it is -50 - 20 + 21 = -49. It must stay
    // above kGapStart, or the box has no height.
    const int top = kCarAhead.y + position + kCarAheadSize / 2;
    const double far = laneAt(top) - kGapMargin;
    const double near = laneAt(kGapStart) - kGapMargin;
    // Rounded up, so that the near half width of about 44.3 fits into the box.
    const int reach = static_cast<int>(near) + 1;
    return Drawing("measured_gap", Box{-reach, top, 2 * reach, kGapStart - top})
        .polygon({{-far, 1.0 * top}, {far, 1.0 * top}, {near, kGapStart}, {-near, kGapStart}},
                 filled(measuredGapColour(position)));
}

void distance(Deck deck) {
    gapBars(deck.card(DasDistance::Active), theme::kAccent);
    gapBars(deck.card(DasDistance::Standby), theme::kTextSecondary);
    gapBars(deck.card(DasDistance::TooClose), theme::kRed);

    // The value of this deck is an index into kCarAheadByDistance, not a position, so the cards
    // keep the table's order.
    const Deck measured = deck.card(DasDistance::Measured).deck("das_dia_deck");
    for (std::size_t index = 0; index < kCarAheadByDistance.size(); ++index) {
        measured.card(index).picture(measuredGap(kCarAheadByDistance[index]));
    }
}

// Value and offset are equal at both ends, so the car moves one pixel for each step and its lower
// edge meets the top of measuredGap for the same position.
void carAhead(Group shown) {
    constexpr int kFurthest = kCarAheadByDistance.front();
    shown
        .states("das_car_in_front_yorigin", {{.value = kFurthest, .y = kFurthest}, {.value = 0}},
                {.start = kCarAheadWithText})
        .symbol("car-back", kCarAhead, kCarAheadSize, theme::kText);
}

} // namespace

void assistRoad(Group dial) {
    // The surface goes in before the lane lines, which straddle its edges and would otherwise be
    // half covered.
    dial.picture(surface());
    lane(dial.deck("das_lane_left_assist_deck"), -1);
    lane(dial.deck("das_lane_right_assist_deck"), +1);
    dial.toggle("das_lka_status_deck")
        .symbol("steering", kLaneKeepingMark, kLaneKeepingSize, theme::kGreen);
    distance(dial.deck("das_distance_active_deck"));
    carAhead(dial.toggle("das_car_in_front_deck"));
    dial.symbol("car-back", kOwnCar, kOwnCarSize, theme::kTextSecondary);
}

} // namespace design
