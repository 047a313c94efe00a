// The pieces that screens are put together from, so that a change of look is made in one place.
#pragma once

#include "design/texts/fields.h"
#include "design/theme.h"
#include "tools/design_compiler/builder.h"

namespace design {

// The box of one line of a field.
constexpr Box lineBox(const Field& field, Point centre) {
    return centredAt(centre, field.width, field.size + field.size / 4);
}

// A text in the middle of its field.
TextField centredText(Group group, const std::string& name, const Field& field, Point centre,
                      Colour colour = theme::kText);

// A title over a rule.
void headline(Group group, const std::string& name, const Field& field, Point centre,
              Colour colour = theme::kAccent);

// The rule alone, for a title of several parts.
void headlineRule(Group group, Point centre, int width, Colour colour);

// A number and its unit on one baseline. The number ends, and the unit begins, near `joint`, which
// is at half the number's height.
struct ReadingStyle {
    int size = theme::kFontValue;
    int width = 136; // of the number
    Colour colour = theme::kText;
};
void reading(Group group, const std::string& valueName, const std::string& unitName, Point joint,
             const ReadingStyle& style = {});

// Rows of equal height, counted from 1.
struct List {
    Box first;
    int rows = 0;

    constexpr Box row(int number) const { return first.moved({0, (number - 1) * first.height}); }
};

// What lies behind a selected row.
void highlight(Group group, Box row, Colour edge = theme::kAccent,
               Colour fill = theme::kAccentFill);

// Highlights the row whose number the deck is sent.
void listCursor(Deck cursor, const List& list);

// A row's text, aligned to the reading side. It starts `indent` pixels into the row.
inline constexpr int kRowPadding = 14;
TextField rowText(Group group, const std::string& name, const Field& field, Box row,
                  int indent = kRowPadding, Colour colour = theme::kText);

// Where a row's marks go: a check box before its text, a chevron after it.
constexpr Point rowPrefix(Box row) { return {row.x + 21, row.centre().y}; }
constexpr Point rowSuffix(Box row) { return {row.right() - 19, row.centre().y}; }
// How far a suffix moves to stand as far from the row's left end, when text runs right to left.
constexpr int mirroredSuffixShift(Box row) {
    return 2 * (row.right() - rowSuffix(row).x) - row.width;
}

enum class Heading { Up, Right, Down, Left };

// A solid arrowhead says that there is more to scroll to, a chevron that a button leads somewhere.
void arrow(Group group, Point centre, Heading heading, Colour colour = theme::kTextSecondary);
void chevron(Group group, Point centre, Heading heading, Colour colour = theme::kTextSecondary);

void checkBox(Group group, Point centre, bool ticked, Colour colour = theme::kAccent);

// Moves its content by `shift` pixels while the layout is right to left.
Group mirrored(Group group, int shift);

// Shows its content while the value is `threshold` or more.
Group fromValue(Group group, const std::string& name, int threshold);

// A bar on a track that fills from the left as the value goes from 0 to `full`.
void progressBar(Group group, const std::string& name, int full, Box box,
                 Colour colour = theme::kAccent);

} // namespace design
