/*
 * Puts the welcome dial on the layer and, in a group with its own opacity, one card for each dial
 * layout, with the red zone for the engine type between scale and pointer.
 */
#include "design/face/dial.h"
#include "design/face/face.h"

namespace design {
namespace {

// In rpm, as the dial's full scale of 8000 is. The red zones start at 16.9 degrees for diesel and
// 84.4 for petrol.
constexpr int kDieselRedline = 4500;
constexpr int kPetrolRedline = 6500;

} // namespace

void tachometer(Group layer) {
    welcomeDial(layer, kTachometer);
    const Deck layouts = layer.fade("tachometer_gauge_opacity").deck("tachometer_deck");
    for (const DialLayout layout : {DialLayout::Plain, DialLayout::Open}) {
        const Group card = layouts.card(layout);
        const Group face = card.at(kTachometer.centre);
        face.picture(dialScale(kTachometer, layout));

        const Deck redline = face.toggle("redline_visibility").deck("redline_deck");
        redline.card(Redline::Diesel).picture(redZone(kTachometer, layout, kDieselRedline));
        redline.card(Redline::Petrol).picture(redZone(kTachometer, layout, kPetrolRedline));

        drivenPointer(card, kTachometer, layout, "tachometer_gauge", kTachometerFullScale);
    }
}

} // namespace design
