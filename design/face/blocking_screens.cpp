// The screens for an abnormal supply voltage and for a cluster that the plant has not configured.
// They are for the workshop and can come up before a language is known, so they are in English.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/theme.h"

namespace design {
namespace {

struct BlockingScreen {
    const char* deck;
    const char* symbol;
    Colour colour;
    const char* headline;
    const char* advice;
};

// The first wins when both are on.
constexpr BlockingScreen kScreens[] = {
    {"abnormal_voltage_deck", "car-battery", theme::kRed, "Abnormal supply voltage",
     "Check battery and charging system"},
    {"no_config_deck", "car-cog", theme::kAmber, "Cluster not configured",
     "Configure it with a diagnostic tool"},
};

constexpr int kOff = 0;
constexpr int kOn = 1;

void draw(Group card, const BlockingScreen& screen) {
    constexpr Box kArea = layout::kInfotainmentArea;
    constexpr int kSymbolSize = 96;
    Drawing symbol(screen.symbol, kSymbolSize, kSymbolSize);
    symbol.symbol(screen.symbol, symbol.area(), screen.colour).storeAsPng();
    card.picture(symbol, {kArea.centre().x, 160});
    card.label(screen.headline, {kArea.x, 220, kArea.width, 44},
               {.size = theme::kFontValue, .colour = theme::kText});
    card.label(screen.advice, {kArea.x, 264, kArea.width, 34},
               {.size = theme::kFontHeadline, .colour = theme::kTextSecondary});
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
