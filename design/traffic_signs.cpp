/*
 * Draws traffic signs at whatever size and place the caller gives, together with the plates below
 * them and the rings around them. SignDrawing collects the layers of a sign in one drawing, and
 * its steps return the object so that they can be chained; later steps cover earlier ones, and
 * nothing reaches the group until addTo(). Speeds are live numbers and so lie in the group between
 * pictures, not inside a drawing. signStatus() comes first for a sign that can age, since the sign
 * must go into the group it returns.
 */
#include "design/traffic_signs.h"

#include "display/hmi_view/screens/sign_status.h"

namespace design {
namespace {

constexpr Colour kInk = rgb(0x101010); // true black would be transparent
constexpr Colour kFadedInk = rgb(0x687078);
constexpr int kAgedOpacity = 45;

// A sign is drawn in hundredths of its diameter.
class SignDrawing {
public:
    SignDrawing(std::string name, const SignPlace& place)
        : mPlace(place), mDrawing(std::move(name), place.diameter, place.diameter) {}

    SignDrawing& prohibition() {
        // The light disc covers all but the outer 10 hundredths of the red one, which become the
        // rim.
        mDrawing.circle(middle(), scaled(50), filled(theme::kRed))
            .circle(middle(), scaled(40), filled(theme::kText));
        return *this;
    }

    SignDrawing& blank() {
        mDrawing.circle(middle(), scaled(50), filled(theme::kText))
            .circle(middle(), scaled(46), stroked(kInk, scaled(2)));
        return *this;
    }

    SignDrawing& struckThrough() {
        constexpr double kDiagonal = 45;
        // Adding the spread at one end and subtracting it at the other keeps the three lines
        // parallel. They lie about 46 * sin 7° = 5.6 hundredths apart; adding it at both ends
        // would turn them about the centre instead.
        for (const double spread : {-7.0, 0.0, 7.0}) {
            mDrawing.line(polar(middle(), scaled(46), kDiagonal + spread),
                          polar(middle(), scaled(46), kDiagonal + 180 - spread),
                          stroked(kInk, scaled(2), Cap::Flat));
        }
        return *this;
    }

    SignDrawing& vehicle(const std::string& symbol, bool onTheRight, Colour colour) {
        const int size = static_cast<int>(scaled(40));
        // The symbols span 12 to 52 and 48 to 88 hundredths, so their boxes overlap slightly in
        // the middle and the one added last is on top.
        const Point centre{static_cast<int>(scaled(onTheRight ? 68 : 32)), mPlace.diameter / 2};
        mDrawing.symbol(symbol, centredAt(centre, size, size), colour);
        return *this;
    }

    void addTo(Group group) const { group.picture(mDrawing, mPlace.centre); }

private:
    double scaled(double hundredths) const { return hundredths * mPlace.diameter / 100; }
    Spot middle() const { return {scaled(50), scaled(50)}; }

    SignPlace mPlace;
    Drawing mDrawing;
};

void speed(Group group, const SignPlace& place, const std::string& name, Colour colour) {
    const Field digits{.name = {}, .size = place.fontSize, .width = place.diameter};
    group.number(name, lineBox(digits, place.centre), {.size = digits.size, .colour = colour});
}

void ring(Group group, const SignPlace& place, Colour colour, double width) {
    // The drawing is larger than the sign by the halo on each side, leaving room for a ring
    // outside the sign's edge.
    const int size = place.diameter + 2 * kSignHalo;
    const double half = size / 2.0;
    Drawing halo("sign_halo", size, size);
    group.picture(halo.circle({half, half}, half - kSignHalo / 2.0 + 1, stroked(colour, width)),
                  place.centre);
}

} // namespace

void speedLimitSign(Group group, const SignPlace& place, const std::string& speedName) {
    SignDrawing("speed_limit", place).prohibition().addTo(group);
    speed(group, place, speedName, kInk);
}

void endOfLimitSign(Group group, const SignPlace& place, const std::string& speedName) {
    SignDrawing("blank_sign", place).blank().addTo(group);
    // The number goes between the two pictures so that the strokes cross the digits.
    speed(group, place, speedName, kFadedInk);
    SignDrawing("sign_ended", place).struckThrough().addTo(group);
}

void noPassingSign(Group group, const SignPlace& place, NoPassing kind) {
    // The first vehicle stands on the left in right-hand traffic and on the right in left-hand
    // traffic, with the car on the other side. It is red while the ban holds; after its end both
    // are faded, and the strokes are added last to cross them.
    SignDrawing sign("no_passing", place);
    (kind.ended ? sign.blank() : sign.prohibition())
        .vehicle(kind.lorries ? "lorry-rear" : "car-back", kind.leftHandTraffic,
                 kind.ended ? kFadedInk : theme::kRed)
        .vehicle("car-back", !kind.leftHandTraffic, kind.ended ? kFadedInk : kInk);
    if (kind.ended) {
        sign.struckThrough();
    }
    sign.addTo(group);
}

void unknownSign(Group group, const SignPlace& place) {
    const double half = place.diameter / 2.0;
    // At a diameter of 100 the rim is 10 wide, and the two dashes run from 30 to 45 and from 55 to
    // 70, leaving a gap of 10.
    const double rim = place.diameter / 10.0;
    const Paint dash = stroked(theme::kTextDisabled, rim / 2);
    Drawing sign("unknown_sign", place.diameter, place.diameter);
    sign.circle({half, half}, half - rim / 2, stroked(theme::kTrack, rim))
        .line({half - 2 * rim, half}, {half - rim / 2, half}, dash)
        .line({half + rim / 2, half}, {half + 2 * rim, half}, dash);
    group.picture(sign, place.centre);
}

void signPlate(Group group, Box plate, const std::string& symbol) {
    constexpr int kMargin = 3;
    constexpr double kCorner = 4;
    const Box area{0, 0, plate.width, plate.height};
    const int size = plate.height - 2 * kMargin;
    Drawing drawing("sign_plate", area);
    drawing.rectangle(area, filled(theme::kText), kCorner)
        .symbol(symbol, centredAt(area.centre(), size, size), kInk);
    group.picture(drawing, plate.centre());
}

Group signStatus(Group group, const SignPlace& place, const std::string& statusName,
                 const std::string& agedName) {
    // The rings go into the given group, outside the returned one, so they keep their full
    // strength when the sign fades. A status without a card here has no ring.
    const Deck status = group.deck(statusName);
    ring(status.card(SignStatus::Exceeded), place, theme::kAmber, 3);
    ring(status.card(SignStatus::New), place, theme::kText, 3);
    ring(status.card(SignStatus::NewAndExceeded), place, theme::kAmber, 6);
    return group.states(agedName, {{.value = 0}, {.value = 1, .opacity = kAgedOpacity}});
}

} // namespace design
