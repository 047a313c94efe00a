// The language in which a design is written. A design is a tree of groups on the display's
// layers. Each behaviour (a deck, a fade, a movement, a clip) is a group of its own, named after
// the animation that drives it, so behaviours are combined by nesting:
//
//     Group page = design.layer(2).fade("page_opacity").deck("page_deck").card(1);
//     page.symbol("oil", {215, 100}, 48, kRed);
//     page.colours("line_status", {kWhite, kBlue, kGrey}).text("line_text", box, {.size = 27});
//
// Coordinates are screen pixels with y down. What is added later is drawn on top. One name may
// drive any number of objects. A mistake throws DesignError, which fails the build.
//
// The engine keeps at most 80 pictures loaded. Those on a deck's other cards cost nothing, so a
// choice among many pictures belongs in a deck.
#pragma once

#include "display/engine/animation.h"
#include "tools/design_compiler/control.h"
#include "tools/design_compiler/drawing.h"
#include "tools/design_compiler/geometry.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace design {

struct Node;
struct Scene;

// How a group looks at one value of its animation. Between two keys position, angle, scale and
// opacity are interpolated, and the rest is the lower key's; the first and last key also hold
// for all values beyond them.
struct Key {
    int value = 0;
    double x = 0; // moved by
    double y = 0;
    double angle = 0; // degrees clockwise about the pivot; text cannot be turned or scaled
    double scaleX = 1;
    double scaleY = 1;
    int opacity = 100;              // percent
    std::optional<Colour> colour{}; // of all texts and rectangles inside; pictures keep theirs
    bool hidden = false;
};

struct KeyOptions {
    std::optional<Point> pivot{}; // needed to turn or scale
    int start = 0;                // the value shown until one is sent
    bool colourOffset = false;    // the values arrive with COLOR_OFFSET added
};

enum class Align {
    Left,
    Centre,
    Right,
    Reading, // left, or right when "ui_justify_mode" asks for a right-to-left layout
    None,    // stays at the left end, as the cursor modes and scrolling need
};

// A line of text stands in the middle of its box's height and is cut at the box's width.
struct TextStyle {
    int size = 27; // pixels; one of the nine fonts: 23, 24, 25, 27, 29, 32, 33, 48, 53
    Colour colour = rgb(0xFFFFFF);
    Align align = Align::Centre;
};

// What else an animation can tell a text field, or hear from it (OutputCursor, Length).
enum class TextAttribute : unsigned {
    Character = gfxTextIoAttribute::kCharacter,
    Text = gfxTextIoAttribute::kText,
    JustifyMode = gfxTextIoAttribute::kJustifyMode,
    MaxCharCount = gfxTextIoAttribute::kMaxCharCount,
    AppendOn = gfxTextIoAttribute::kAppendOn,
    Clear = gfxTextIoAttribute::kClear,
    BaseMode = gfxTextIoAttribute::kBaseMode,
    Integer = gfxTextIoAttribute::kInteger,
    ClipOn = gfxTextIoAttribute::kClipOn,
    ScrollOn = gfxTextIoAttribute::kScrollOn,
    Scroll = gfxTextIoAttribute::kScroll,
    CursorMode = gfxTextIoAttribute::kCursorMode,
    OutputCursor = gfxTextIoAttribute::kOutputCursor,
    Float = gfxTextIoAttribute::kFloat,
    DecimalPoints = gfxTextIoAttribute::kDecimalPoints,
    ShortcutOn = gfxTextIoAttribute::kShortcutOn,
    JumpOn = gfxTextIoAttribute::kJumpOn,
    SelectOn = gfxTextIoAttribute::kSelectOn,
    LengthMode = gfxTextIoAttribute::kLengthMode,
    Length = gfxTextIoAttribute::kLength,
    SelectNow = gfxTextIoAttribute::kSelectNow,
    HighlightColour = gfxTextIoAttribute::kHighlightColour,
    MaxPixelCount = gfxTextIoAttribute::kMaxPixelCount,
};

enum class ClipAttribute : unsigned {
    Width = gfxClipAttribute::kWidth,
    OffsetX = gfxClipAttribute::kXOffset,
    OffsetY = gfxClipAttribute::kYOffset,
    Height = gfxClipAttribute::kHeight,
    Enable = gfxClipAttribute::kPaired,
};

// Handles are small values that refer into their Design.
class Object {
public:
    explicit Object(Node& node) : mNode(&node) {}

    // The number by which the engine's builtins find the object; below 10000.
    void setId(unsigned id) const;

protected:
    Node* mNode;
};

class TextField : public Object {
public:
    using Object::Object;
    TextField with(TextAttribute attribute, const std::string& name) const;
};

class Image : public Object {
public:
    using Object::Object;
    // A text sent to `name` is the path of another picture to show.
    Image withPathFrom(const std::string& name) const;
};

class Deck;
class Clip;

class Group : public Object {
public:
    Group(Node& node, Point origin) : Object(node), mOrigin(origin) {}

    // The same group with (0, 0) moved to `origin`, for pieces that are used in several places.
    Group at(Point origin) const;

    // Things to see.
    Object rectangle(Box box, Colour colour) const;
    Object outline(Box box, Colour colour, int lineWidth = 1) const;
    Object label(const std::string& utf8, Box box, const TextStyle& style) const;
    TextField text(const std::string& name, Box box, const TextStyle& style) const;
    TextField number(const std::string& name, Box box, const TextStyle& style) const;
    Image picture(const Drawing& drawing) const; // at the drawing's own area
    Image picture(const Drawing& drawing, Point centre) const;
    Image symbol(const std::string& name, Point centre, int size, Colour colour) const;
    Image panel(Box box, const Paint& paint, double cornerRadius) const;

    // Groups that never change.
    Group group() const;
    Group translucent(int percent) const;
    Group rotated(Point pivot, double degrees) const;

    // Shows the card of the value sent and nothing for other values; it starts on card 0.
    Deck deck(const std::string& name) const;
    // A deck whose values arrive with COLOR_OFFSET added.
    Deck offsetDeck(const std::string& name) const;
    // Shows only what lies inside `box`.
    Clip clip(Box box) const;

    // Any change by value. The functions below it are its common uses.
    Group states(const std::string& name, std::vector<Key> keys,
                 const KeyOptions& options = {}) const;
    // Hidden at 0, as at the start, and shown from 1 upwards.
    Group toggle(const std::string& name) const;
    // The value is the opacity in percent.
    Group fade(const std::string& name, int start = 0) const;
    // Fully shown at -100 and +100, gone at 0.
    Group crossFade(const std::string& name) const;
    // At rest at -100 and +100. From -100 to 0 the content fades and moves by `travel`; from 0 to
    // +100 it comes in from the opposite side.
    Group slide(const std::string& name, Point travel) const;
    // Colour n for the value COLOR_OFFSET + n.
    Group colours(const std::string& name, const std::vector<Colour>& byStatus) const;

    // Gives the design a name that the views bind but that has nothing to show.
    void declare(const std::string& name) const;
    // Runs the steps whenever a value is sent to one of the triggers.
    void when(const std::vector<std::string>& triggers, const std::vector<Routing>& steps) const;

private:
    Point mOrigin;
};

class Deck : public Object {
public:
    Deck(Node& node, Point origin) : Object(node), mOrigin(origin) {}

    Group card(int value) const { return cardFor({value}); }
    // One card for several values.
    Group cardFor(const std::vector<int>& values) const;

    // The same for the named values of the page records.
    template <typename Enum>
    Group card(Enum value) const {
        return card(static_cast<int>(value));
    }
    template <typename Enum>
    Group cardFor(std::initializer_list<Enum> values) const {
        std::vector<int> numbers;
        for (const Enum value : values) {
            numbers.push_back(static_cast<int>(value));
        }
        return cardFor(numbers);
    }

private:
    Point mOrigin;
};

class Clip : public Group {
public:
    using Group::Group;
    // A driven width grows from the left edge and a driven height from the bottom edge, from 0 at
    // the start up to the box's own. Offsets move the content left and down; a clip that has them
    // must hold nothing to the left of or below its box.
    Clip with(ClipAttribute attribute, const std::string& name) const;
};

class Design {
public:
    Design();
    ~Design();

    // The root of a display layer: 0, or 2 to 5 from bottom to top. Its content must lie within
    // the part of the screen that the layer covers.
    Group layer(int number);

    const Scene& scene() const { return *mScene; }

private:
    std::unique_ptr<Scene> mScene;
};

// Defined by the sources of each design; the compiler calls it once.
void describe(Design& design);

} // namespace design
