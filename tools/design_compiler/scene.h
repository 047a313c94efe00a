// What the builder has been told, as a tree. Boxes are in screen coordinates, as they are while
// no state moves them. Colours are those of one variant: the builder has already put whatever
// differs between the variants under "variant".
#pragma once

#include "tools/design_compiler/builder.h"

#include <list>
#include <map>
#include <set>
#include <variant>

namespace design {

inline constexpr unsigned kFirstAutomaticId = 10000;
inline constexpr int kOpaque = 100; // percent

// An animation that sets one attribute of an object.
struct Binding {
    unsigned code;
    std::string name;
};

// A group, fixed in its one key when it has no name.
struct Stage {
    std::string name{};
    std::vector<Key> keys{Key{}};
    std::optional<Point> pivot{};
    int start = 0;
};

struct DeckOfCards {
    std::string name;
    bool colourOffset;
};

struct Card {
    std::vector<int> values;
};

struct Window {
    Box box;
    std::vector<Binding> bindings{};
};

// Without a colour it is only a frame to align a text in.
struct Shape {
    Box box;
    std::optional<Colour> colour{};
    int lineWidth = 0; // 0 fills it
};

struct Lettering {
    Box box;
    TextStyle style;
    std::string text;
};

struct Readout {
    Box box;
    TextStyle style;
    std::vector<Binding> bindings{};
};

struct Artwork {
    Box box;
    std::string name;
    std::string document;
    PictureFormat format;
    std::string pathName{};
};

using Content = std::variant<Stage, DeckOfCards, Card, Window, Shape, Lettering, Readout, Artwork>;

struct Node {
    Scene* scene;
    Node* parent;
    Content content;
    std::list<Node> children{};
    std::optional<unsigned> id{};

    Node& add(Content child);
    // Throws a DesignError that names the way from the layer to this node.
    [[noreturn]] void fail(const std::string& mistake) const;
};

struct Control {
    std::vector<std::string> triggers;
    std::vector<Routing> steps;
};

struct Scene {
    std::map<int, Node> layers;
    std::set<std::string> declared;
    std::vector<Control> controls;
};

// The key that the engine would interpolate at this value.
Key keyAt(const std::vector<Key>& keys, int value);
bool turnsOrScales(const std::vector<Key>& keys);

} // namespace design
