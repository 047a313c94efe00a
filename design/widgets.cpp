/*
 * Puts text, rectangles, panels, pictures and symbols into the group that the caller hands over,
 * and keeps no state of its own between calls. Larger pieces are made of smaller ones: a headline
 * is a centred text and its rule, and a list's cursor is one highlight for each row. What changes
 * while the design runs is bound by a value's name, through states, a deck's cards or a clip's
 * width; the rest is fixed when the function is called.
 */
#include "design/widgets.h"

#include "display/hmi_view/cluster/cluster_decks.h"

namespace design {
namespace {

constexpr int kRuleThickness = 2;
constexpr int kRuleDrop = 18; // from the middle of the title
constexpr int kUnitGap = 9;
constexpr int kMarkSize = 16;
constexpr int kCheckBoxSize = 24;
constexpr double kQuarterTurn = 90;

// The three corners of an arrowhead in a mark's square, its tip in the middle.
std::vector<Spot> arrowhead(Heading heading, double radius) {
    // The base lies half a radius behind the middle and the tip half a radius ahead, so the head
    // is centred along its heading. With radius 8 in the square of 16, the base is 4 back, the tip
    // 4 ahead, and the base corners 8 to either side, just reaching the edges.
    constexpr double kMiddle = kMarkSize / 2.0;
    // Relies on the order of Heading, which goes clockwise from Up: Right is 1 and gives 90
    // degrees.
    const double degrees = static_cast<int>(heading) * kQuarterTurn;
    const Spot base = polar({kMiddle, kMiddle}, -radius / 2, degrees);
    return {polar(base, radius, degrees - kQuarterTurn), polar(base, radius, degrees),
            polar(base, radius, degrees + kQuarterTurn)};
}

} // namespace

TextField centredText(Group group, const std::string& name, const Field& field, Point centre,
                      Colour colour) {
    return group.text(name, lineBox(field, centre), {.size = field.size, .colour = colour});
}

void headline(Group group, const std::string& name, const Field& field, Point centre,
              Colour colour) {
    centredText(group, name, field, centre, colour);
    headlineRule(group, centre, field.width, colour);
}

void headlineRule(Group group, Point centre, int width, Colour colour) {
    group.rectangle(centredAt(centre + Point{0, kRuleDrop}, width, kRuleThickness), colour);
}

void reading(Group group, const std::string& valueName, const std::string& unitName, Point joint,
             const ReadingStyle& style) {
    constexpr Field kUnit = field("Unit");
    const Field value{.name = {}, .size = style.size, .width = style.width};
    // Both boxes are centred on a line, so smaller capitals would end higher than the number's.
    // Half the difference in capital height brings the unit down to the same baseline.
    const int baselineDrop = static_cast<int>((style.size - kUnit.size) * kCapitalHeight / 2);
    group.text(valueName, lineBox(value, joint - Point{style.width / 2, 0}),
               {.size = style.size, .colour = style.colour, .align = Align::Right});
    group.text(unitName, lineBox(kUnit, joint + Point{kUnitGap + kUnit.width / 2, baselineDrop}),
               {.size = kUnit.size, .colour = theme::kTextSecondary, .align = Align::Left});
}

void highlight(Group group, Box row, Colour edge, Colour fill) {
    group.panel(row, {.fill = fill, .stroke = edge}, theme::kCornerRadius);
}

void listCursor(Deck cursor, const List& list) {
    for (int number = 1; number <= list.rows; ++number) {
        // Card numbers and row numbers both count from 1, so the value sent to the deck is the
        // row's number.
        highlight(cursor.card(number), list.row(number));
    }
}

TextField rowText(Group group, const std::string& name, const Field& field, Box row, int indent,
                  Colour colour) {
    return group.text(name, {row.x + indent, row.y, field.width, row.height},
                      {.size = field.size, .colour = colour, .align = Align::Reading});
}

void arrow(Group group, Point centre, Heading heading, Colour colour) {
    Drawing mark("arrow", kMarkSize, kMarkSize);
    group.picture(mark.polygon(arrowhead(heading, kMarkSize / 2.0), filled(colour)), centre);
}

void chevron(Group group, Point centre, Heading heading, Colour colour) {
    // A radius of 6 rather than the arrow's 8 leaves room inside the square for the pen's width.
    const std::vector<Spot> corners = arrowhead(heading, kMarkSize * 3 / 8.0);
    const Paint pen = stroked(colour, kRuleThickness);
    Drawing mark("chevron", kMarkSize, kMarkSize);
    group.picture(mark.line(corners[0], corners[1], pen).line(corners[1], corners[2], pen), centre);
}

void checkBox(Group group, Point centre, bool ticked, Colour colour) {
    group.symbol(ticked ? "checkbox-marked" : "checkbox-blank-outline", centre, kCheckBoxSize,
                 colour);
}

Group mirrored(Group group, int shift) {
    // Only the right-to-left state has an offset. For a suffix in a row 200 wide,
    // mirroredSuffixShift gives 2 * 19 - 200 = -162, which takes it from 181 to 19.
    return group.states("ui_justify_mode", {{.value = static_cast<int>(TextLayout::LeftToRight)},
                                            {.value = static_cast<int>(TextLayout::RightToLeft),
                                             .x = static_cast<double>(shift)}});
}

Group fromValue(Group group, const std::string& name, int threshold) {
    // Neighbouring states put the change exactly at the threshold: for 5, hidden at 4 and shown at
    // 5.
    return group.states(name, {{.value = threshold - 1, .hidden = true}, {.value = threshold}});
}

void progressBar(Group group, const std::string& name, int full, Box box, Colour colour) {
    std::string pixels = name;
    // The clip's width is in pixels, so the value serves directly only if `full` equals the width.
    // Otherwise a second value is derived: with `full` 100 and a width of 250, 40 becomes 40 * 250
    // / 100 = 100.
    if (box.width != full) {
        pixels += "_pixels";
        group.when({name}, {route(pixels, valueOf(name) * box.width / full)});
    }
    const double radius = box.height / 2.0;
    group.panel(box, filled(theme::kTrack), radius);
    // The fill is drawn at full width and cut by the clip, so its rounded left end keeps its shape
    // at every value.
    group.clip(box).with(ClipAttribute::Width, pixels).panel(box, filled(colour), radius);
}

} // namespace design
