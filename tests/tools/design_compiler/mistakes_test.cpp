/*
 * Feeds deliberately wrong designs to the builder and the compiler and checks the text of the
 * DesignError that comes out. A table pairs a function that draws on layer 3 with a part of the
 * expected message, and one test runs through it. A second test holds the counterpart, drawings at
 * the very limit that must compile. The symbol library is built from an empty list, so no entry
 * can rely on artwork.
 */
#include "tools/design_compiler/design_error.h"
#include "tools/design_compiler/tables.h"

#include <gmock/gmock.h>

// Fontconfig never frees its caches.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace design {
namespace {

constexpr Colour kWhite = rgb(0xFFFFFF);
// Its top is at y 100, so the key that lifts it by 101 puts it at -1, one pixel above the layer.
constexpr Box kBox{500, 100, 80, 30}; // on layer 3

struct Mistake {
    void (*make)(Group layer);
    const char* message;
};

const Mistake kMistakes[] = {
    {[](Group layer) {
         const Deck deck = layer.fade("page_opacity").deck("page");
         deck.cardFor({1, 2});
         deck.card(2);
     },
     "layer 3 > page_opacity > page: duplicate card 2"},
    {[](Group layer) {
         // In an offset deck card(1) takes the value 11 as well, for the other variant.
         const Deck deck = layer.offsetDeck("cursor");
         deck.card(1);
         deck.card(11);
     },
     "cursor: duplicate card 11"},
    {[](Group layer) { layer.deck("icon").card(7).symbol("unicorn", kBox.centre(), 24, kWhite); },
     "icon > card 7 > picture \"unicorn\": there is no picture unicorn.svg"},
    {[](Group layer) {
         layer.rectangle({432, 0, 10, 10}, kWhite);
     },
     "rectangle: it lies outside its layer, which covers x 433 to 880"},
    {[](Group layer) {
         // The layer's last column is 880, while 800 + 82 reaches column 881.
         layer.deck("page").card(4).text("line", {800, 0, 82, 30}, {});
     },
     "card 4 > text \"line\": it lies outside its layer"},
    {[](Group layer) { layer.states("lift", {{.y = -101}}).rectangle(kBox, kWhite); },
     "lift > rectangle: it lies outside its layer"},
    {[](Group layer) {
         layer.rectangle({500, 100, 0, 10}, kWhite);
     },
     "its box is empty"},
    {[](Group layer) { layer.text("line", kBox, {.size = 26}); }, "there is no font of size 26"},
    {[](Group layer) { layer.label("Much too long", kBox, {}); }, "it needs a box"},
    {[](Group layer) { layer.rotated(kBox.centre(), 10).text("line", kBox, {}); },
     "text cannot be turned"},
    {[](Group layer) {
         layer.states("s", {{.value = 5}, {.value = 5}});
     },
     "s: the key after 5 is not a higher one"},
    {[](Group layer) { layer.states("s", {{.angle = 5}}); }, "needs a pivot"},
    {[](Group layer) {
         // Key 0 has a colour for each variant and key 1 has none, which one inner colour group
         // cannot supply.
         layer.states("s", {{.colour = Colour{1, 2}}, {.value = 1}});
     },
     "key 1 needs the same or a fixed colour"},
    {[](Group layer) { layer.deck("line").card(0).text("line", kBox, {}); },
     "line is used both for a text and for a value"},
    {[](Group layer) { layer.number("n", kBox, {}).with(TextAttribute::Integer, "m"); },
     "m sets an attribute that another name sets already"},
    {[](Group layer) { layer.toggle("two words"); }, "\"two words\" is not a name"},
    {[](Group layer) { layer.when({"a"}, {route("a", valueOf("b"))}); }, "a control uses b"},
    {[](Group layer) {
         layer.group().setId(3);
         layer.group().setId(3);
     },
     "id 3 is given twice"},
};

TEST(DesignCompiler, NamesEachMistake) {
    for (const Mistake& mistake : kMistakes) {
        // Both steps are inside the lambda, since duplicate cards and bad keys already throw while
        // the design is described, other mistakes only in compile().
        const auto build = [&] {
            Design design;
            mistake.make(design.layer(3));
            compile(design.scene(), SymbolLibrary({}));
        };
        EXPECT_THAT(build,
                    testing::ThrowsMessage<DesignError>(testing::HasSubstr(mistake.message)));
    }
}

TEST(DesignCompiler, LetsThingsTouchTheLayersEdgeAndLeaveItInsideAClip) {
    Design design;
    // 433 + 448 is 881, the first column past the layer, so the rectangle ends exactly at the
    // edge.
    design.layer(3).rectangle({433, 0, 448, 422}, kWhite);
    design.layer(3).clip(kBox).rectangle({0, 0, 1280, 422}, kWhite);
    EXPECT_NO_THROW(compile(design.scene(), SymbolLibrary({})));
}

} // namespace
} // namespace design
