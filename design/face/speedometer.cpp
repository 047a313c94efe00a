/*
 * Builds the speedometer in two parts on one layer: the welcome dial, and the gauge proper in a
 * group with an opacity of its own. The gears and the drive mode sit in that group but outside the
 * deck of layouts, so a change of layout leaves them alone. Each layout's card then gets its
 * scale, the plain one also the mph scale, and last its pointer.
 */
#include "design/face/dial.h"
#include "design/face/face.h"
#include "design/theme.h"

namespace design {
namespace {

// Marks round mph values at their angles on the km/h dial, so both scales can be read from one
// pointer. 100 mph is 160.9 km/h, which angleOf puts at about 32 degrees. The last mark, 160 mph,
// is 257.5 km/h and still fits below the full scale of 260; another step would not.
Drawing milesScale() {
    constexpr double kKilometresPerMile = 1.609344;
    constexpr int kFullScale = 160;
    constexpr int kStep = 10;
    constexpr int kRadius = 118;
    constexpr double kSize = 18;

    Drawing scale("miles_scale", centredAt(kHub, 2 * (kRadius + 2), 2 * (kRadius + 2)));
    for (int miles = 0; miles <= kFullScale; miles += kStep) {
        const double angle = kSpeedometer.angleOf(miles * kKilometresPerMile);
        const bool major = miles % (2 * kStep) == 0;
        scale.line(polar(kHub, kRadius - (major ? 7 : 3), angle), polar(kHub, kRadius, angle),
                   stroked(theme::kAccent, major ? 2 : 1.5));
        if (major) {
            const std::string numeral = std::to_string(miles);
            // The numeral's outer edge is at radius 104, which leaves 7 between it and the inner
            // end of a major mark at 111.
            scale.lettering(numeral, numeralPosition(numeral, kSize, kRadius - 14, angle), kSize,
                            theme::kAccent);
        }
    }
    return scale.lettering("mph", Point{0, 62}, kSize, theme::kAccent);
}

} // namespace

void speedometer(Group layer) {
    welcomeDial(layer, kSpeedometer);
    const Group gauge = layer.fade("speedometer_gauge_opacity");
    gearIndicator(gauge);
    driveMode(gauge);

    const Deck layouts = gauge.deck("speedometer_deck");
    for (const DialLayout layout : {DialLayout::Plain, DialLayout::Open}) {
        const Group card = layouts.card(layout);
        card.picture(dialScale(kSpeedometer, layout), kSpeedometer.centre);
        // In the opened dial driver assist has the second scale's place.
        if (layout == DialLayout::Plain) {
            card.deck("secondary_scale_deck")
                .cardFor({SecondaryScale::OnMetricCluster, SecondaryScale::OnImperialCluster})
                .picture(milesScale(), kSpeedometer.centre);
        }
        drivenPointer(card, kSpeedometer, layout, "speedometer_gauge", kSpeedometerFullScale);
    }
}

} // namespace design
