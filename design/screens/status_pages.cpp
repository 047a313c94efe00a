#include "display/hmi_view/screens/status_pages.h"

#include "design/screens/status_pages.h"
#include "design/widgets.h"

namespace design {
namespace {

constexpr Paint kBodyPen = stroked(theme::kTextDisabled, 2);

// The seat layout's lowest bit is set for right-hand drive, and the others choose among these.
struct RearRows {
    int second;
    int third;
};
constexpr RearRows kArrangements[] = {{3, 0}, {2, 0}, {3, 2}, {3, 3},
                                      {2, 2}, {2, 3}, {3, 3}, {3, 3}};

enum class Side { Driver = -1, Middle = 0, Passenger = 1 };

struct Seat {
    const char* name;
    int row;
    Side side;
};

constexpr Seat kSeats[] = {
    {"r1d", 0, Side::Driver}, {"r1p", 0, Side::Passenger}, {"r2d", 1, Side::Driver},
    {"r2m", 1, Side::Middle}, {"r2p", 1, Side::Passenger}, {"r3d", 2, Side::Driver},
    {"r3m", 2, Side::Middle}, {"r3p", 2, Side::Passenger},
};

constexpr int kSeatSize = 32;
constexpr int kSeatPitch = 36;
constexpr int kHighestSeatState = 7;
constexpr int kHighestBeltCount = 15;

// Where the seat is in each layout, from the middle of the cabin.
std::vector<Key> seatPlaces(const Seat& seat) {
    std::vector<Key> keys;
    for (const auto& [second, third] : kArrangements) {
        const int seatsInRow = std::array{2, second, third}[seat.row];
        const int across = seatsInRow == 3 ? kSeatPitch : kSeatPitch * 3 / 4;
        const int down = third == 0 ? (2 * seat.row - 1) * 24 : (seat.row - 1) * kSeatPitch;
        for (const int hand : {1, -1}) {
            keys.push_back({.value = static_cast<int>(keys.size()),
                            .x = static_cast<double>(hand * static_cast<int>(seat.side) * across),
                            .y = static_cast<double>(down),
                            .hidden = seatsInRow < (seat.side == Side::Middle ? 3 : 2)});
        }
    }
    return keys;
}

void seatStates(Deck deck) {
    const auto tile = [](const char* symbol, Colour colour) {
        Drawing drawing("seat", kSeatSize, kSeatSize);
        return drawing.rectangle(drawing.area(), filled(colour), 6)
            .symbol(symbol, drawing.area().inset(3, 3), theme::kPanel);
    };
    Drawing empty("seat", kSeatSize, kSeatSize);
    deck.card(SeatState::Empty)
        .picture(empty.rectangle(empty.area(), filled(theme::kTrack), 6), {});
    deck.card(SeatState::Buckled).picture(tile("seatbelt", theme::kGreen), {});
    deck.card(SeatState::Unbuckled).picture(tile("account-alert", theme::kRed), {});
    std::vector<int> unknown;
    for (int state = static_cast<int>(SeatState::Unknown); state <= kHighestSeatState; ++state) {
        unknown.push_back(state);
    }
    deck.cardFor(unknown).picture(tile("help", theme::kAmber), {});
}

// From above, with the front at the top.
Drawing carFromAbove() {
    return Drawing("car_from_above", Box{-32, -61, 64, 98})
        .path("M-28-40q0-19 28-19t28 19V24q0 11-28 11T-28 24z", kBodyPen)
        .path("M-21-22q21-8 42 0l-3 9q-18-5-36 0z", filled(theme::kTextDisabled));
}

} // namespace

void seatBeltPlan(Group page, const std::string& prefix, Point centre) {
    const Group cabin = page.at(centre + Point{-32, 0});
    cabin.picture(
        Drawing("cabin", Box{-66, -62, 132, 124})
            .path("M-63-40q0-20 24-20h78q24 0 24 20V50q0 10-10 10H-53q-10 0-10-10z", kBodyPen));
    for (const Seat& seat : kSeats) {
        seatStates(
            cabin.states(prefix + "config", seatPlaces(seat)).deck(prefix + seat.name + "_deck"));
    }

    const Group total = page.at(centre + Point{76, 0});
    total.symbol("seatbelt", {0, -22}, 36, theme::kTextSecondary);
    const Deck count = total.deck(prefix + "belt_count_deck");
    for (int belts = 0; belts <= kHighestBeltCount; ++belts) {
        count.card(belts).label(std::to_string(belts), centredAt({0, 20}, 48, 42),
                                {.size = theme::kFontValue, .colour = theme::kText});
    }
}

void tyrePressurePlan(Group page, const std::string& prefix, Point centre) {
    constexpr Field kSmallValue = field("TyrePressure");
    constexpr Field kValue{.name = {}, .size = theme::kFontLarge, .width = 64};
    constexpr int kFrontAxle = -39;
    constexpr int kRearAxle = 15;

    const Group plan = page.at(centre);
    plan.picture(carFromAbove());
    for (const auto& [side, sign] : {std::pair{"left", -1}, {"right", 1}}) {
        for (const auto& [axle, y] : {std::pair{"front", kFrontAxle}, {"rear", kRearAxle}}) {
            const std::string tyre = prefix + side + "_" + axle + "_tire";
            const Group coloured =
                plan.states(tyre + "_deck",
                            {{.value = static_cast<int>(TyreState::Normal), .colour = theme::kText},
                             {.value = static_cast<int>(TyreState::Low), .colour = theme::kAmber}});
            coloured.rectangle(centredAt({sign * 36, y}, 8, 24), theme::kText);
            centredText(coloured, tyre + "_text", kValue, {sign * 82, y});
        }
        centredText(plan, prefix + "units_text", kSmallValue,
                    {sign * 82, (kFrontAxle + kRearAxle) / 2}, theme::kTextSecondary);
    }
    centredText(plan, prefix + "front_placard_tire_text", kSmallValue, {0, kFrontAxle - 1},
                theme::kAccent);
    centredText(plan, prefix + "rear_placard_tire_text", kSmallValue, {0, kRearAxle - 1},
                theme::kAccent);
    centredText(plan, prefix + "specified_text", field("PopupCaption"), {0, 50}, theme::kAccent);
}

} // namespace design
