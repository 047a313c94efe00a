/*
 * Implements the scene tree's growth, its error messages and the interpolation of keys. A node
 * knows its parent and scene, so fail() can climb from a mistake to its layer and name each step
 * with the title() that fits the node's content. keyAt() and turnsOrScales() work on lists of keys
 * alone and do not touch the tree.
 */
#include "tools/design_compiler/scene.h"

#include "tools/design_compiler/design_error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace design {
namespace {

std::string quoted(const std::string& name) { return '"' + name + '"'; }

std::string title(const Stage& stage) { return stage.name; }
std::string title(const DeckOfCards& deck) { return deck.name; }
// Needs a card with at least one value, just as the title of a readout needs at least one binding.
std::string title(const Card& card) { return "card " + std::to_string(card.values.front()); }
std::string title(const Window& /*window*/) { return "clip"; }
std::string title(const Shape& shape) { return shape.colour ? "rectangle" : "frame"; }
std::string title(const Lettering& label) { return "label " + quoted(label.text); }
std::string title(const Readout& field) { return "text " + quoted(field.bindings.front().name); }
std::string title(const Artwork& artwork) { return "picture " + quoted(artwork.name); }

std::string wayTo(const Node& node) {
    if (node.parent == nullptr) {
        // A node without a parent does not know its layer number, so it is found by its address.
        // It must therefore be the very node stored in the scene's layers, not a copy.
        const auto layer = std::ranges::find_if(
            node.scene->layers, [&](const auto& entry) { return &entry.second == &node; });
        return "layer " + std::to_string(layer->first);
    }
    const std::string own = std::visit([](const auto& part) { return title(part); }, node.content);
    // The result reads like: layer 2 > card 5 > label "Fuel". A stage without a name is left out
    // of the path.
    return wayTo(*node.parent) + (own.empty() ? "" : " > " + own);
}

} // namespace

Node& Node::add(Content child) {
    // Children sit in a list, so adding more leaves the returned reference and the parent pointers
    // of grandchildren valid.
    children.push_back({.scene = scene, .parent = this, .content = std::move(child)});
    return children.back();
}

void Node::fail(const std::string& mistake) const {
    throw DesignError(wayTo(*this) + ": " + mistake);
}

Key keyAt(const std::vector<Key>& keys, int value) {
    // The keys must not be empty and must be sorted by value. This finds the first key beyond the
    // value; outside the range the nearest end key is used unchanged, without extrapolation.
    const auto above = std::ranges::upper_bound(keys, value, {}, &Key::value);
    Key key = above == keys.begin() ? keys.front() : *(above - 1);
    if (above != keys.begin() && above != keys.end()) {
        // With x = 10 at 0 and x = 30 at 100, the value 25 gives a share of 0.25 and x = 15. The
        // key above is strictly greater, so the divisor is not zero even when keys share a value.
        const double share = static_cast<double>(value - key.value) / (above->value - key.value);
        for (const auto member : {&Key::x, &Key::y, &Key::angle, &Key::scaleX, &Key::scaleY}) {
            key.*member = std::lerp(key.*member, *above.*member, share);
        }
        // Opacity is a whole number, so its change is rounded: from 100 to 50 at a share of 0.25,
        // -12.5 becomes -13 and the result is 87.
        key.opacity += static_cast<int>(std::lround((above->opacity - key.opacity) * share));
    }
    key.value = value;
    return key;
}

bool turnsOrScales(const std::vector<Key>& keys) {
    return std::ranges::any_of(
        keys, [](const Key& key) { return key.angle != 0 || key.scaleX != 1 || key.scaleY != 1; });
}

} // namespace design
