/*
 * Draws the parts of a round gauge and ties its pointer to a driven value. The parts share one hub
 * point, so they line up when placed at the same dial centre. Ticks and numerals take their angles
 * from the dial's angleOf, while the plate's ring and the driven pointer run from -kScaleEnd to
 * kScaleEnd, so both must agree at zero and at full scale. A scale, its red zone and its pointer
 * need the same layout, which sets the tick lengths and the pointer's root.
 */
#include "design/face/dial.h"

#include "design/theme.h"

#include <cmath>

namespace design {
namespace {

constexpr double kTickEnd = 194;
constexpr Point kUnitPosition{0, 92};
constexpr double kUnitSize = 22;
constexpr int kHubRadius = 30;
constexpr int kPointerTip = 195;

struct ScaleStyle {
    double majorStart;
    double minorStart;
    double numeralGap; // between a tick and the edge of its numeral
    Colour numerals;
};

// All ticks end at radius 194, so the plain layout has ticks 16 and 8 long and the open one 6 and
// 4.
constexpr ScaleStyle styleOf(DialLayout layout) {
    return layout == DialLayout::Plain ? ScaleStyle{178, 186, 10, theme::kText}
                                       : ScaleStyle{188, 190, 7, theme::kTextSecondary};
}

struct TickPens {
    Paint major;
    Paint minor;
};

void drawTicks(Drawing& drawing, const Dial& dial, DialLayout layout, int from,
               const TickPens& pens) {
    const ScaleStyle style = styleOf(layout);
    // Whether a tick is major depends on the reading, not on its place in the loop. A later start
    // therefore repeats the full scale's ticks exactly, provided that it is a multiple of the
    // minor step.
    for (int reading = from; reading <= dial.fullScale; reading += dial.minorStep) {
        const bool major = reading % dial.majorStep == 0;
        const double angle = dial.angleOf(reading);
        drawing.line(polar(kHub, major ? style.majorStart : style.minorStart, angle),
                     polar(kHub, kTickEnd, angle), major ? pens.major : pens.minor);
    }
}

} // namespace

// A numeral is wider than it is high, so at the sides its middle has to stand further in to keep
// the same distance from its tick.
Spot numeralPosition(const std::string& numeral, double size, double edgeRadius, double angle) {
    constexpr double kDigitWidth = 0.48;
    const Spot direction = polar(kHub, 1, angle);
    // Half the numeral's extent along the radius. For "100" at size 20 straight out to the side it
    // is 20 * 0.48 * 3 / 2 = 14.4, so an edge radius of 168 puts the middle at 153.6.
    const double reach =
        std::hypot(direction.x * size * kDigitWidth * static_cast<double>(numeral.size()),
                   direction.y * size * kCapitalHeight) /
        2;
    return polar(kHub, edgeRadius - reach, angle);
}

Drawing dialFace() {
    return Drawing("dial_face", kDialBox).circle(kHub, layout::kDialRadius, filled(theme::kFace));
}

Drawing dialPlate() {
    return dialFace().arc(kHub, kRingRadius, -kScaleEnd, kScaleEnd,
                          stroked(theme::kAccent, kRingWidth, Cap::Flat));
}

Drawing dialScale(const Dial& dial, DialLayout layout) {
    const bool plain = layout == DialLayout::Plain;
    const ScaleStyle style = styleOf(layout);
    // The layout is part of the name, which keeps the two scales of one dial apart.
    Drawing scale(std::string(dial.name) + (plain ? "_scale" : "_open_scale"), kDialBox);
    drawTicks(scale, dial, layout, 0,
              {stroked(theme::kText, 3), stroked(theme::kTextSecondary, 1.5)});

    const double size = plain ? dial.numeralSize : dial.openNumeralSize;
    const int step = plain ? dial.majorStep : dial.openNumeralStep;
    for (int reading = 0; reading <= dial.fullScale; reading += step) {
        // Integer division: with 1000 to a numeral unit, the reading 3000 is lettered 3.
        const std::string numeral = std::to_string(reading / dial.perNumeralUnit);
        scale.lettering(numeral,
                        numeralPosition(numeral, size, style.majorStart - style.numeralGap,
                                        dial.angleOf(reading)),
                        size, style.numerals);
    }
    if (plain) {
        scale.lettering(dial.unit, kUnitPosition, kUnitSize, theme::kTextSecondary);
    }
    return scale;
}

// Its strokes are a little wider than those beneath, whose soft edges would show otherwise.
Drawing redZone(const Dial& dial, DialLayout layout, int fromReading) {
    constexpr int kReach = layout::kDialRadius + 1;
    // The box covers only the right half of the dial, so the zone has to start at or beyond the
    // middle of the scale.
    Drawing zone("red_zone", Box{0, -kReach, kReach, 2 * kReach});
    zone.arc(kHub, kRingRadius, dial.angleOf(fromReading), kScaleEnd + 0.2,
             stroked(theme::kRed, kRingWidth + 1.5, Cap::Flat));
    drawTicks(zone, dial, layout, fromReading,
              {stroked(theme::kRed, 4), stroked(theme::kRed, 2.5)});
    return zone;
}

// The clear pixel all round lets the controller's filter smooth the edges.
void dialPointer(Group turning, const Dial& dial, DialLayout layout) {
    const bool plain = layout == DialLayout::Plain;
    // The plain pointer starts at radius 26, inside the hub's 30, so that the hub hides its root.
    // The open one starts just outside the open dial's radius.
    const int root = plain ? kHubRadius - 4 : layout::kOpenDialRadius + 3;
    const double rootHalfWidth = plain ? 3 : 1.5;
    constexpr double kTipHalfWidth = 0.75;
    constexpr int kMargin = 3;

    // For the plain layout the box runs from y -198 to -23, three pixels beyond the tip at -195
    // and the root at -26.
    Drawing pointer("pointer",
                    Box{-6, -kPointerTip - kMargin, 12, kPointerTip - root + 2 * kMargin});
    const double base = -root;
    pointer.polygon(
        {{-rootHalfWidth, base},
         {-kTipHalfWidth, -kPointerTip},
         {kTipHalfWidth, -kPointerTip},
         {rootHalfWidth, base}},
        {.fill = theme::kPointer, .stroke = theme::kPointer, .width = plain ? 2.5 : 3.5});
    turning.at(dial.centre).picture(pointer);
}

void dialHub(Group group, const Dial& dial) {
    // The rim is centred on radius 30 and 2.5 wide, so it reaches 31.25 and fits the half size of
    // 32.
    constexpr int kSize = 2 * (kHubRadius + 2);
    Drawing hub("hub", centredAt(kHub, kSize, kSize));
    hub.circle(kHub, kHubRadius, {.fill = theme::kHub, .stroke = theme::kTrack, .width = 2.5});
    group.picture(hub.storeAsPng(), dial.centre);
}

// Full scale is given in units of the driven value, which may differ from the dial's readings. The
// hub comes after the pointer because it has to cover the root.
void drivenPointer(Group card, const Dial& dial, DialLayout layout, const std::string& name,
                   int fullScaleValue) {
    const std::vector<Key> sweep{{.value = 0, .angle = -kScaleEnd},
                                 {.value = fullScaleValue, .angle = kScaleEnd}};
    dialPointer(card.states(name, sweep, {.pivot = dial.centre}), dial, layout);
    if (layout == DialLayout::Plain) {
        dialHub(card, dial);
    }
}

} // namespace design
