// The design behind the tests of the device layer, of text-I/O objects and of image objects.
#include "tools/design_compiler/builder.h"

#include <utility>

namespace design {
namespace {

constexpr Colour kWhite = rgb(0xFFFFFF);
constexpr Colour kGrey = rgb(0x606060);
constexpr Colour kRed = rgb(0xFF0000);
constexpr Colour kGreen = rgb(0x00FF00);
constexpr Colour kBlue = rgb(0x0000FF);

// A field that has every attribute.
void addEditableField(const Group& root) {
    using enum TextAttribute;
    const std::pair<TextAttribute, const char*> attributes[] = {
        {Character, "character"},
        {JustifyMode, "justify_mode"},
        {MaxCharCount, "max_char_count"},
        {AppendOn, "append_on"},
        {Clear, "clear"},
        {BaseMode, "base_mode"},
        {Integer, "integer"},
        {ClipOn, "clip_on"},
        {ScrollOn, "scroll_on"},
        {Scroll, "scroll"},
        {CursorMode, "cursor_mode"},
        {OutputCursor, "output_cursor"},
        {Float, "float"},
        {DecimalPoints, "decimal_pts"},
        {ShortcutOn, "shortcut_on"},
        {JumpOn, "jump_on"},
        {SelectOn, "select_on"},
        {LengthMode, "length_mode"},
        {Length, "length"},
        {SelectNow, "select_now"},
        {HighlightColour, "hilight_color"},
        {MaxPixelCount, "max_pixel_count"},
    };
    const TextField field = root.text("field_text", {100, 10, 200, 40}, {.align = Align::None});
    for (const auto& [attribute, suffix] : attributes) {
        field.with(attribute, std::string("field_") + suffix);
    }
}

// The same text at the start, in the middle and at the end of three frames, in each of five rows.
void addTextSheet(const Group& root) {
    for (int row = 0; row < 5; ++row) {
        Box box{10, 70 + 50 * row, 200, 40};
        for (const Align align : {Align::Left, Align::Centre, Align::Right}) {
            root.outline(box.inset(-3, -3), kGrey);
            root.text("row_" + std::to_string(row), box, {.align = align});
            box.x += 210;
        }
    }
}

Drawing plain(Colour colour, int width, int height) {
    return Drawing("plain", width, height).rectangle({0, 0, width, height}, filled(colour));
}

// Red, green, blue and white, clockwise from the top left.
Drawing quarters() {
    return Drawing("quarters", 60, 40)
        .rectangle({0, 0, 30, 20}, filled(kRed))
        .rectangle({30, 0, 30, 20}, filled(kGreen))
        .rectangle({30, 20, 30, 20}, filled(kBlue))
        .rectangle({0, 20, 30, 20}, filled(kWhite));
}

void addPictures(const Group& root) {
    root.states("photo_hidden", {{.value = 0}, {.value = 1, .hidden = true}})
        .picture(plain(kRed, 40, 40), {720, 40})
        .withPathFrom("photo_path");
    root.picture(plain(kGreen, 40, 40), {800, 40});

    const Deck twins = root.deck("twins");
    twins.card(1).picture(plain(kBlue, 40, 40), {880, 40});
    twins.card(2).picture(plain(kBlue, 40, 40), {940, 40});

    // More pictures than the engine keeps, told apart by their widths.
    const Deck gallery = root.deck("gallery");
    for (int card = 1; card <= 90; ++card) {
        gallery.card(card).picture(plain(kWhite, card, 10), {800, 100});
    }

    const std::vector<Key> poses{
        {.value = 0}, {.value = 1, .scaleX = 2, .scaleY = 2}, {.value = 2, .angle = 90}};
    root.states("pose", poses, {.pivot = Point{800, 250}}).picture(quarters(), {800, 250});
    root.states("pose", poses, {.pivot = Point{1000, 250}})
        .picture(quarters().storeAsPng(), {1000, 250});
}

} // namespace

void describe(Design& design) {
    const Group root = design.layer(0);
    addEditableField(root);
    addTextSheet(root);
    addPictures(root);
}

} // namespace design
