// The entertainment pages.
//
// A source's icon and its two texts stand side by side and are centred as one. The texts report
// their widths, from which a control shares out the room and moves them into place. A first text
// that is short enough, a frequency say, is shown in large figures.
#include "design/screens/infotainment_pages.h"

namespace design {
namespace {

constexpr int kSourceBaseline = 173;
constexpr int kSourceWidth = 260;
constexpr int kSourceWidthBesideIcon = 230;
constexpr int kWidestFigure = 76; // as measured in the smaller type
constexpr int kPartGap = 8;
// The icon's 40 pixels and a gap of 10 before the first text.
constexpr int kIconRoom = 50;
constexpr int kNoteSize = 56; // of the symbol that stands in for a source without texts
constexpr Box kIcon{0, 0, 40, 32};
constexpr List kLines{.first = {info::kLeft, 188, info::kWidth, 30}, .rows = kSourceLines};

// A text reports the pixels that it shows when it is given this length mode.
constexpr int kVisiblePixels = 1;
constexpr int kWidthOfASpace = 7; // at most

constexpr int kBankWidth = 54;
constexpr int kBankHeight = 29;
constexpr int kBankMargin = 6;

constexpr Point kTitleSymbol{info::kMiddle, 196};
constexpr int kTitleSymbolSize = 96;

// Its content moves right by as many pixels as the value says.
Group movedBy(Group group, const std::string& name) {
    // Value and offset are equal in both states, which gives one pixel for each step. The range
    // ends at info::kWidth, so a shift has to lie between 0 and that.
    return group.states(name, {{.value = 0}, {.value = info::kWidth, .x = info::kWidth}});
}

// Gives the text a variable to report its length in and one for the length mode. The length is of
// use only together with measure() for the same name, which sets that mode.
TextField measured(TextField text, const std::string& name) {
    return text.with(TextAttribute::Length, name + "_length")
        .with(TextAttribute::LengthMode, name + "_length_mode");
}

Routing measure(const std::string& name) { return route(name + "_length_mode", kVisiblePixels); }

TextField sourceText(Group group, const std::string& name, int size, Colour colour = theme::kText) {
    // Half a capital's height above the baseline, so that capitals stand on the same line in every
    // size. The large figures and the small texts can then be side by side.
    const Point centre{info::kLeft + kSourceWidth / 2,
                       kSourceBaseline - static_cast<int>(size * kCapitalHeight / 2)};
    return group.text(name, lineBox(info::line(size, kSourceWidth), centre),
                      {.size = size, .colour = colour, .align = Align::None});
}

Drawing badge(const std::string& letters) {
    Drawing drawing("source_badge", kIcon);
    drawing.rectangle(kIcon.inset(0, 3), stroked(theme::kEntertainment, 2), 5)
        .lettering(letters, kIcon.centre(), 17, theme::kEntertainment, Weight::Bold);
    return drawing;
}

void sourceIcons(Deck icons) {
    // Centred 14 pixels above the baseline, so that the icon's 32 pixels reach 2 below it.
    constexpr Point kCentre{info::kLeft + kIcon.width / 2, kSourceBaseline - kIcon.height / 2 + 2};
    icons.card(SourceIcon::Rds).picture(badge("RDS"), kCentre);
    icons.card(SourceIcon::HdRadio).picture(badge("HD"), kCentre);
    icons.card(SourceIcon::Satellite)
        .symbol("satellite-variant", kCentre, kIcon.height, theme::kEntertainment);
    icons.card(SourceIcon::Tuner)
        .symbol("radio-tower", kCentre, kIcon.height, theme::kEntertainment);
}

// Works out where the icon and the two texts go. With an icon, a first text of 120 pixels and a
// second of 60, the total is 50 + 120 + 60 + 8 = 238. The icon then starts at (info::kWidth - 238)
// / 2, the first text 50 further right, and the second 178 further right.
void layOutSource(Group page) {
    // Value 0 of the icon deck means no icon, and sourceIcons adds no card for it.
    const Expression hasIcon = valueOf("entertainment_icon_deck") > 0;
    const Expression limit = choose(hasIcon, kSourceWidthBesideIcon, kSourceWidth);
    const Expression cursor = valueOf("entertainment_source_part1_output_cursor");
    // Decided by the width in the smaller type, not by that of the figures, so the choice does not
    // depend on its own result.
    const Expression large = cursor < kWidestFigure;
    const Expression second = valueOf("entertainment_source_part2_length");

    const Expression icon = choose(hasIcon, kIconRoom, 0);
    // The large card has its own measurement, since the same text is wider there than the cursor
    // says.
    const Expression first = choose(large, valueOf("entertainment_source_figure_length"), cursor);
    // The gap counts only when there is a second text; one no wider than a space is taken as
    // empty.
    const Expression total = icon + first + choose(second > kWidthOfASpace, second + kPartGap, 0);
    // Reads the value that the icon's route below sets, so that all three parts start from the
    // same left edge.
    const Expression start = valueOf("entertainment_source_icon_shift");
    // The second text gets what the first leaves of the limit, but at least one pixel. The source
    // is nameless when there is no icon and both texts are at most a space wide: 7 + 7 is below
    // 15, while an icon alone adds 50. A total wider than the page starts at 0 instead of a
    // negative shift.
    page.when(
        {"entertainment_icon_deck"},
        {route("entertainment_source_part1_max_pixel_count", limit),
         route("entertainment_source_part2_max_pixel_count",
               choose(cursor < limit, limit - cursor, 1)),
         route("entertainment_source_large", large), measure("entertainment_source_figure"),
         measure("entertainment_source_part2"),
         route("entertainment_source_nameless", cursor + icon + second < 2 * kWidthOfASpace + 1),
         route("entertainment_source_icon_shift",
               choose(total < info::kWidth, (info::kWidth - total) / 2, 0)),
         route("entertainment_source_part1_shift", start + icon),
         route("entertainment_source_part2_shift", start + icon + first + kPartGap)});
}

void source(Group page) {
    sourceIcons(movedBy(page, "entertainment_source_icon_shift").deck("entertainment_icon_deck"));

    // Both cards show the same text variable, in small and in large type. The small one reports
    // its output cursor and the large one its length, and layOutSource needs both.
    const Deck sizes =
        movedBy(page, "entertainment_source_part1_shift")
            .colours("entertainment_mode", {theme::kText, theme::kTextSecondary, theme::kText})
            .deck("entertainment_source_large");
    sourceText(sizes.card(false), "entertainment_source_part1_text", field("InfoSource").size)
        .with(TextAttribute::Clear, "entertainment_source_part1_clear")
        .with(TextAttribute::CursorMode, "entertainment_source_part1_cursor_mode")
        .with(TextAttribute::OutputCursor, "entertainment_source_part1_output_cursor")
        .with(TextAttribute::MaxPixelCount, "entertainment_source_part1_max_pixel_count");
    measured(sourceText(sizes.card(true), "entertainment_source_part1_text", theme::kFontHero),
             "entertainment_source_figure");

    measured(sourceText(movedBy(page, "entertainment_source_part2_shift"),
                        "entertainment_source_part2_text", theme::kFontCaption,
                        theme::kTextSecondary),
             "entertainment_source_part2")
        .with(TextAttribute::MaxPixelCount, "entertainment_source_part2_max_pixel_count");
    page.toggle("entertainment_source_nameless")
        .symbol("music", {info::kMiddle, kSourceBaseline - kNoteSize / 3}, kNoteSize,
                theme::kTextDisabled);
    layOutSource(page);
}

void sourceLine(Group group, int number, int size, Colour colour) {
    const std::string prefix = "entertainment_line_" + std::to_string(number);
    centredText(group, prefix + "_text", info::line(size, kSourceLineWidth),
                kLines.row(number).centre(), colour)
        .with(TextAttribute::MaxPixelCount, prefix + "_max_pixel_count");
}

// A source without banks still has its first one selected, and must not get a mark for it.
void bank(Group group, const std::string& prefix, Box box) {
    const int selected = infoRowStatus(InfotainmentMode::Entertainment, RowStatus::Selected);
    const Deck statuses = group.offsetDeck(prefix + "_status");
    const Group chosen = statuses.card(selected);
    // The mark appears from a length of 8, so a bank whose text is a single space gets none. It
    // goes in before the text, which is drawn over it in the panel's colour.
    fromValue(chosen, prefix + "_length", kWidthOfASpace + 1)
        .panel(box, filled(theme::kEntertainment), theme::kCornerRadius - 2);
    measured(centredText(chosen, prefix + "_text", field("InfoBank"), box.centre(), theme::kPanel),
             prefix);
    // Asks for the length again when the status changes, since the mark depends on it.
    group.when({prefix + "_status"}, {measure(prefix)});
    centredText(statuses.card(infoRowStatus(InfotainmentMode::Entertainment, RowStatus::Normal)),
                prefix + "_text", field("InfoBank"), box.centre());
}

} // namespace

void sourcePage(Group page) {
    source(page);
    sourceLine(
        page.colours("entertainment_mode", {theme::kText, theme::kText, theme::kEntertainment}), 1,
        field("InfoSourceLine").size, theme::kText);
    // Starts at 2 because the first line, with its own size and colours, is done above.
    for (int number = 2; number <= kLines.rows; ++number) {
        sourceLine(page, number, theme::kFontCaption, theme::kTextSecondary);
    }
}

void entertainmentMenuPage(Group page) {
    constexpr int kBanksWidth = kSourceBanks * kBankWidth;
    for (int number = 1; number <= info::kList.rows; ++number) {
        const std::string prefix = "entertainment_source_" + std::to_string(number);
        const Box row = info::kList.row(number);
        rowText(info::selectable(page, prefix + "_status", row, theme::kText), prefix + "_text",
                info::line(theme::kFontHeadline, row.width - 2 * kRowPadding), row);

        // The offset is the width of the banks with their margins less that of the row. For two
        // banks in a row of 300 pixels, say, it is 108 + 12 - 300 = -180, which takes them from
        // the right end of the row to the left.
        const Group banks = mirrored(page, kBanksWidth + 2 * kBankMargin - row.width);
        // The centre of the first bank; counting back from the right edge leaves the margin after
        // the last one, however many there are.
        Point centre{row.right() - kBankMargin - kBanksWidth + kBankWidth / 2, row.centre().y};
        for (std::size_t index = 1; index <= kSourceBanks; ++index) {
            bank(banks, prefix + "_bank_" + std::to_string(index),
                 centredAt(centre, kBankWidth, kBankHeight));
            centre.x += kBankWidth;
        }
    }
}

void titlePage(Group page, const std::string& symbol) {
    page.symbol(symbol, kTitleSymbol, kTitleSymbolSize, theme::kText);
}

} // namespace design
