// The screens for an abnormal supply voltage and for a cluster that the plant has not configured.
// They can come up before a language is known, so they speak in symbols alone.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/theme.h"

namespace design {
namespace {

struct BlockingScreen {
    const char* deck;
    const char* cause;
    const char* remedy;
    Colour colour;
    Colour fill;
};

// The first wins when both are on.
constexpr BlockingScreen kScreens[] = {
    {"abnormal_voltage_deck", "car-battery", "car-wrench", theme::kRed, theme::kRedFill},
    {"no_config_deck", "cog-off-outline", "laptop", theme::kAmber, theme::kAmberFill},
};

constexpr int kOff = 0;
constexpr int kOn = 1;

// The cause, and beneath it a line that reads "alert, therefore remedy".
void draw(Group card, const BlockingScreen& screen) {
    constexpr Point kCentre{layout::kInfotainmentArea.centre().x, layout::kTachometerCentre.y};
    constexpr Point kMiddle{};
    Drawing sign(screen.deck, centredAt(kMiddle, 300, 260));
    sign.rectangle(sign.area(), {.fill = screen.fill, .stroke = screen.colour},
                   2 * theme::kCornerRadius)
        .symbol(screen.cause, centredAt({0, -42}, 136, 136), screen.colour)
        .rectangle(centredAt({0, 42}, 240, 1), filled(screen.colour))
        .symbol("alert", centredAt({-68, 85}, 52, 52), screen.colour)
        .symbol("arrow-right", centredAt({0, 85}, 36, 36), theme::kTextSecondary)
        .symbol(screen.remedy, centredAt({68, 85}, 52, 52), theme::kText);
    card.picture(sign.storeAsPng(), kCentre);
}

} // namespace

Group unlessBlocked(Group layer) {
    for (const BlockingScreen& screen : kScreens) {
        layer = layer.deck(screen.deck).card(kOff);
    }
    return layer;
}

Group withBlockingScreens(Group layer) {
    for (const BlockingScreen& screen : kScreens) {
        const Deck deck = layer.deck(screen.deck);
        draw(deck.card(kOn), screen);
        layer = deck.card(kOff);
    }
    return layer;
}

} // namespace design
