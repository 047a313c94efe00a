// A small design with one of everything that the engine can do, much of it overlapping, so that
// a redraw that misses anything shows.
#include "tests/display/engine/showcase/showcase.h"

#include "tools/design_compiler/builder.h"

namespace design {
namespace {

constexpr Colour kWhite = rgb(0xFFFFFF);
constexpr Colour kSlate = rgb(0x203048);
constexpr Colour kGrey = rgb(0x8090A0);
constexpr Colour kRed = rgb(0xF80000);
constexpr Colour kGreen = rgb(0x00C040);
constexpr Colour kBlue = rgb(0x2080F8);
constexpr Colour kAmber = rgb(0xF8B000);

void addDial(const Group& layer) {
    constexpr Point kCentre{215, 211};
    // Leaves two pixels around the circle, whose radius is 188 in a box of 190 to each side.
    Drawing face("face", centredAt(kCentre, 380, 380));
    face.circle(kCentre, 188, filled(kSlate));
    // Thirteen ticks, spanning the same arc as the pointer's states below.
    for (int degrees = -120; degrees <= 120; degrees += 20) {
        face.line(polar(kCentre, 165, degrees), polar(kCentre, 182, degrees), stroked(kWhite, 4));
    }
    layer.picture(face);
    layer.number("speed", centredAt({215, 320}, 160, 60), {.size = 48});

    const Group pointer =
        layer.states("pointer", {{.value = 0, .angle = -120}, {.value = 2400, .angle = 120}},
                     {.pivot = kCentre});
    // Drawn pointing straight up, its position at angle 0, with the tip at y 42 above the centre
    // at 211. The amber counterweight belongs to the same group and turns with it.
    pointer.picture(Drawing("pointer", Box{205, 40, 20, 190})
                        .polygon({{213, 42}, {217, 42}, {223, 228}, {207, 228}}, filled(kRed)));
    pointer.rectangle({207, 240, 16, 24}, kAmber);
    layer.translucent(60).panel(centredAt(kCentre, 90, 44), filled(kBlue), 12);
}

void addCards(const Group& page) {
    const Deck cards = page.deck("cards");
    cards.setId(showcase::kCards);
    // Card 0 and card 1 hold one picture each, the second stored as a PNG, so that different ways
    // of loading are used.
    cards.card(0).symbol("oil", {70, 70}, 64, kAmber);
    cards.card(1).picture(Drawing("disc", 90, 90).circle({45, 45}, 44, filled(kGreen)).storeAsPng(),
                          {80, 70});
    const Group lettered = cards.card(2);
    lettered.label("Card two", {20, 30, 160, 40}, {});
    // A deck within a card: its value can change while card 2 is hidden, and must then cause no
    // drawing but be right when the card returns.
    const Deck inner = lettered.deck("inner_cards");
    inner.card(0).outline({24, 74, 100, 36}, kGrey);
    inner.card(1).outline({30, 78, 140, 30}, kBlue, 5);

    page.symbol("battery", {370, 70}, 56, kWhite)
        .withPathFrom("badge_file")
        .setId(showcase::kBadge);
}

void addTexts(const Group& page) {
    // Both fields share one slide and one colour, so a single value moves or recolours them
    // together.
    const Group lines = page.slide("slide", {40, 0}).colours("status", {kWhite, kBlue, kAmber});
    lines.text("left_text", {50, 130, 320, 36}, {.align = Align::Left});
    lines.text("centred_text", {50, 166, 320, 36}, {.size = 24});
    page.label("Caption", {150, 10, 140, 36}, {.size = 25}).setId(showcase::kCaption);
}

void addClips(const Group& page) {
    // Surrounds the bar's full area of 200 by 24 with two pixels to spare on each side.
    page.outline({18, 218, 204, 28}, kGrey);
    page.clip({20, 220, 200, 24})
        .with(ClipAttribute::Width, "bar_width")
        .panel({20, 220, 200, 24}, filled(kGreen), 8);

    const Clip window = page.clip({250, 215, 150, 40})
                            .with(ClipAttribute::OffsetX, "scroll_x")
                            .with(ClipAttribute::OffsetY, "scroll_y");
    // Larger than the window: it starts 10 higher and ends 20 further right, so scrolling has
    // hidden content to bring in.
    window.rectangle({250, 205, 170, 50}, kGrey);
    // At 100 the label has moved by 120, from 252 to 372, and its box of 50 ends at 422, past the
    // window's edge at 400, where it must be cut.
    window.states("runner", {{.value = 0}, {.value = 100, .x = 120}})
        .label("Go", {252, 216, 50, 36}, {.colour = kRed});
}

void addSquares(const Group& page) {
    // Moves both squares, while the nested group stretches only the red one. They overlap from x
    // 70 to 100 even unstretched; at 1.5 the red one is 90 wide and reaches 130, so a change to
    // one exposes parts of the other.
    const Group squares = page.states("shift", {{.value = 0}, {.value = 10, .x = 30, .y = -10}});
    const Group red = squares.states("grow", {{.value = 0}, {.value = 100, .scaleX = 1.5}},
                                     {.pivot = Point{40, 300}});
    red.rectangle({40, 300, 60, 60}, kRed);
    red.setId(showcase::kRedSquare);
    squares.rectangle({70, 320, 60, 60}, kGreen).setId(showcase::kGreenSquare);

    // Covers the green square from x 110 to 130, so changes beneath a translucent area need
    // redrawing too.
    const Group veil = page.fade("veil", 50);
    veil.rectangle({110, 290, 200, 60}, kBlue);
    veil.symbol("fuel", {300, 350}, 64, kWhite);
    veil.label("Veil", {170, 300, 100, 36}, {});
}

} // namespace

void describe(Design& design) {
    addDial(design.layer(2));

    // Everything on the page is placed relative to this offset: its x 0 is 440 on the layer. The
    // dial and the popup are not shifted.
    const Group page = design.layer(3).at({440, 0});
    page.rectangle({0, 0, 420, 410}, kSlate);
    addCards(page);
    addTexts(page);
    addClips(page);
    addSquares(page);
    page.declare("gfxObjW");
    page.declare("gfxObjY");
    page.declare("quit");
    page.when({"quit"}, {route("gfxQuit", 0)});

    const Group popup = design.layer(4).toggle("popup");
    popup.panel({920, 150, 300, 120}, filled(kBlue), 16);
    popup.label("Popup", {920, 190, 300, 40}, {.size = 33});
    // Only opens the popup. Other cards route nothing, so it stays open until "popup" itself is
    // sent.
    popup.when({"cards"}, {routeIf(valueOf("cards") == 2, "popup", 1)});
}

} // namespace design
