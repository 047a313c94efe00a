/*
 * Builds a deck on layer 3 with a card for each Exhibit, so that a test can show one construct of
 * the builder at a time. The boxes and colours come from sample.h, which the tests measure
 * against. Names such as "turn" and "width" are the values that a test sends to drive a card.
 */
#include "tests/tools/design_compiler/sample/sample.h"
#include "tools/design_compiler/builder.h"

using namespace sample;

namespace {

// Red, with a green top left quarter and a clear margin of one pixel.
design::Drawing flag(design::Box box) {
    design::Drawing drawing("flag", box.inset(-1, -1));
    return drawing.rectangle(box, filled(design::rgb(kRed)))
        .rectangle({box.x, box.y, box.width / 2, box.height / 2}, filled(design::rgb(kGreen)));
}

} // namespace

void design::describe(Design& design) {
    constexpr Colour kByVariant{.skin = kRed, .standard = kGreen};
    const Deck exhibits = design.layer(3).deck("exhibit");

    // Starting at 100 keeps the tile visible until an opacity is sent.
    exhibits.card(Exhibit::Rectangle)
        .fade("opacity", 100)
        .slide("slide", {-20, 0})
        .rectangle(kTile, kByVariant);
    exhibits.card(Exhibit::Bitmap).picture(flag(kTile));
    exhibits.card(Exhibit::Png).picture(flag(kTile).storeAsPng());
    // 180 degrees over 1000 steps, so 500 is a quarter turn.
    exhibits.card(Exhibit::Pointer)
        .states("turn", {{.value = 0}, {.value = 1000, .angle = 180}}, {.pivot = kPivot})
        .picture(flag({kPivot.x - 10, kPivot.y - 60, 20, 40}));
    // The clip is outside the moving group, so the window stays while its content moves.
    exhibits.card(Exhibit::Window)
        .clip(kWindow)
        .states("move", {{.value = 0}, {.value = 100, .x = -50, .y = 20}})
        .rectangle(kWindow, rgb(kRed));
    exhibits.card(Exhibit::Bar)
        .clip(kWindow)
        .with(ClipAttribute::Width, "width")
        .panel(kWindow, filled(kByVariant), 0);

    const Group colours = exhibits.card(Exhibit::Colours);
    colours.colours("status", {rgb(kBlue), kByVariant}).rectangle(kTile, rgb(kWhite));
    // Without the colour offset, key 1 takes its colour from "variant" and not from its own value.
    colours
        .states("plain_status",
                {{.value = 0, .colour = rgb(kBlue)}, {.value = 1, .colour = kByVariant}})
        .rectangle(kWindow, rgb(kWhite));

    exhibits.card(Exhibit::Text)
        .text("text", kLine, {.align = Align::Reading})
        .with(TextAttribute::Integer, "number");
    exhibits.card(Exhibit::Label).label("HEH", kLine, {});

    const Group control = exhibits.card(Exhibit::Control);
    control.clip(kWindow).with(ClipAttribute::Width, "derived").rectangle(kWindow, rgb(kRed));
    // With a = 10 and b = 8 the result is 30 - 4 = 26. A negative b gives 5, and with b = 0
    // nothing is routed.
    control.when({"a", "b"},
                 {routeIf(valueOf("a") > 0 && valueOf("b") != 0, "derived",
                          choose(valueOf("b") < 0, 5, valueOf("a") * 3 - valueOf("b") / 2))});
}
