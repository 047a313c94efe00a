// The traffic signs of the driver-assist page: the first on the left, the second on the right.
#include "design/screens/driver_assist.h"
#include "design/traffic_signs.h"

namespace design {
namespace {

// The sign's centre is about 116 pixels from the dial's and its radius is 29, so it ends at about
// 145, inside kOpenDialRadius.
constexpr SignPlace kInsideDial{{-92, -70}, 58, theme::kFontHeadline};
// About 246 pixels from the dial's centre with a radius of 26, so it begins at about 220, outside
// kDialRadius.
constexpr SignPlace kAboveDial{{-171, -177}, 52, theme::kFontCaption};

constexpr SignPlace opposite(SignPlace place) {
    place.centre.x = -place.centre.x;
    return place;
}

// The camera does not say which condition it is.
void conditionPlate(Group card, const SignPlace& place) {
    constexpr int kWidth = 26;
    constexpr int kHeight = 18;
    // Leaves 2 pixels below the sign: for a diameter of 58 the plate's centre is 40 down, its top
    // edge 31, and the sign ends at 29.
    const Point centre = place.centre + Point{0, (place.diameter + kHeight) / 2 + 2};
    signPlate(card, centredAt(centre, kWidth, kHeight), "exclamation-thick");
}

// Returns the deck, with the cards that both signs have.
Deck speedSigns(Group group, const SignPlace& place, const std::string& prefix) {
    const Deck deck =
        signStatus(group, place, prefix + "_status", prefix + "_aged_deck").deck(prefix + "_deck");
    // Both limit cards show the same number; the conditional one adds the plate.
    speedLimitSign(deck.card(signCard(SpeedSign::Limit)), place, prefix + "_speed_integer");
    const Group conditional = deck.card(signCard(SpeedSign::ConditionalLimit));
    speedLimitSign(conditional, place, prefix + "_speed_integer");
    conditionPlate(conditional, place);
    return deck;
}

void firstSign(Group group, const SignPlace& place) {
    const Deck deck = speedSigns(group, place, "tsr1");
    unknownSign(deck.card(signCard(SpeedSign::Unknown)), place);
    endOfLimitSign(deck.card(signCard(SpeedSign::EndOfLimit)), place, "tsr1_speed_integer");
}

// An unknown second sign is simply absent.
void secondSign(Group group, const SignPlace& place) {
    const Deck deck = speedSigns(group, place, "tsr2");
    using enum NoPassingSign;
    for (const NoPassingSign sign :
         {Cars, CarsConditional, CarsEnded, Lorries, LorriesConditional, LorriesEnded}) {
        // Each sign has a second card for left-hand traffic, which makes twelve in all. The flags
        // below are worked out from the plain sign, not from the card's value.
        for (const bool leftHandTraffic : {false, true}) {
            const Group card = deck.card(leftHandTraffic ? forLeftHandTraffic(sign) : sign);
            // The comparison relies on NoPassingSign listing the lorry signs after those for cars;
            // a new value has to keep that order.
            noPassingSign(card, place,
                          {.lorries = sign >= Lorries,
                           .ended = sign == CarsEnded || sign == LorriesEnded,
                           .leftHandTraffic = leftHandTraffic});
            if (sign == CarsConditional || sign == LorriesConditional) {
                conditionPlate(card, place);
            }
        }
    }
}

// The upright sign of North America, where the limit comes from the map.
void navigationSign(Group group, const SignPlace& place) {
    constexpr Colour kInk = rgb(0x101010);
    constexpr double kLettering = 13;
    constexpr double kCorner = 5;
    // The board follows the size of the round sign it replaces: 56 by 66 for a diameter of 58. It
    // is centred on the origin, and the group below moves it into place together with the digits.
    const Box board = centredAt({}, place.diameter - 2, place.diameter + 8);
    Drawing sign("navigation_sign", board);
    sign.rectangle(board, filled(theme::kText), kCorner)
        .rectangle(board.inset(2, 2), stroked(kInk, 1), kCorner - 1)
        .lettering("SPEED", Point{0, board.y + 11}, kLettering, kInk, Weight::Bold)
        .lettering("LIMIT", Point{0, board.y + 23}, kLettering, kInk, Weight::Bold);

    const Group here = group.at(place.centre);
    here.picture(sign);
    const Field digits{.name = {}, .size = place.fontSize, .width = board.width};
    here.number("nav_speed_integer", lineBox(digits, {0, 14}),
                {.size = digits.size, .colour = kInk});
}

} // namespace

void assistSigns(Group dial, bool dialOpen) {
    const SignPlace& place = dialOpen ? kInsideDial : kAboveDial;
    // One source is shown at a time. The map gives a single board, in the first sign's place,
    // while the camera gives two signs, the second at the mirrored place.
    const Deck source = dial.deck("tsr_deck");
    navigationSign(source.card(DasSigns::Navigation), place);
    const Group camera = source.card(DasSigns::Camera);
    firstSign(camera, place);
    secondSign(camera, opposite(place));
}

} // namespace design
