// Up to three lines, under a symbol where the page has a subject.
#include "design/screens/lhs_pages.h"

namespace design {
namespace {

constexpr int kLines = 3;
constexpr int kFirstLineY = 186;
constexpr int kLinePitch = 34;
constexpr Point kSymbol{lhs::kMiddle, 157};
constexpr int kSymbolSize = 40;
constexpr int kDropUnderSymbol = 16;

} // namespace

void sharedLinesPage(Group page) {
    const std::string kind = "lhs_shared_deck";
    const Deck symbols = page.deck(kind);
    symbols.card(SharedLinesKind::RestrictedKey)
        .symbol("key-variant", kSymbol, kSymbolSize, theme::kAccent);
    symbols.card(SharedLinesKind::TyreCalibration)
        .symbol("car-tire-alert", kSymbol, kSymbolSize, theme::kAccent);

    const Group lines = page.states(kind, {{.value = 0}, {.value = 1, .y = kDropUnderSymbol}});
    for (int index = 0; index < kLines; ++index) {
        centredText(lines, "lhs_shared_lne" + std::to_string(index + 1) + "_text", field("LhsLine"),
                    {lhs::kMiddle, kFirstLineY + index * kLinePitch});
    }
}

} // namespace design
