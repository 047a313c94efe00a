/*
 * Turns the calls of a design description into a tree of nodes that the compiler reads later.
 * Groups, decks and clips are light handles: they point to a node and carry an origin, which is
 * added to coordinates as something is drawn, so the nodes hold absolute positions. What depends
 * on the variant is resolved here as well, by an extra group or deck driven by "variant". Mistakes
 * that show at once, such as duplicate cards or unordered keys, are thrown from the call that
 * makes them.
 */
#include "tools/design_compiler/builder.h"

#include "display/hmi_view/colour_offset.h"
#include "tools/design_compiler/design_error.h"
#include "tools/design_compiler/scene.h"

#include <algorithm>
#include <utility>

namespace design {
namespace {

constexpr const char* kVariantName = "variant";
constexpr const char* kReadingOrderName = "ui_justify_mode";

constexpr int kSweepEnd = 100; // slides and cross-fades run from -100 to +100

// Pins a colour that follows the variant to the one it has in this variant. A key without a colour
// stays as it is.
Key inVariant(Key key, Variant variant) {
    if (key.colour) {
        key.colour = rgb(key.colour->in(variant));
    }
    return key;
}

// Where to put something that is drawn in `colour`.
Node& following(Node& parent, Colour colour) {
    // A fixed colour needs no group of its own, so the thing goes straight into the parent.
    // Otherwise it goes into a new group with a key for each variant.
    if (!colour.varies()) {
        return parent;
    }
    std::vector<Key> keys;
    for (const Variant variant : {Variant::Skin, Variant::Standard}) {
        keys.push_back(inVariant({.value = static_cast<int>(variant), .colour = colour}, variant));
    }
    return parent.add(Stage{.name = kVariantName, .keys = keys});
}

// Expects the keys as the author meant them, before any are added. Values must rise strictly: for
// 5, 5 the search stops at the first 5 and reports the key after it.
void checkKeys(const Node& node, const Stage& stage) {
    if (stage.keys.empty()) {
        node.fail("there are no keys");
    }
    const auto misplaced =
        std::ranges::adjacent_find(stage.keys, std::greater_equal{}, &Key::value);
    if (misplaced != stage.keys.end()) {
        node.fail("the key after " + std::to_string(misplaced->value) + " is not a higher one");
    }
    for (const Key& key : stage.keys) {
        if (key.opacity < 0 || key.opacity > kOpaque) {
            node.fail("key " + std::to_string(key.value) + " has an opacity outside 0 to 100");
        }
    }
    if (turnsOrScales(stage.keys) && !stage.pivot) {
        node.fail("turning or scaling needs a pivot");
    }
}

// The engine walks through a fully transparent group, and loads its pictures, unless the group is
// hidden as well. Being hidden lasts until the next key, so one is added for the next value.
std::vector<Key> hideWhereTransparent(const std::vector<Key>& keys) {
    std::vector<Key> result;
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        result.push_back(*key);
        if (key->opacity == 0 && !key->hidden) {
            result.back().hidden = true;
            const auto next = key + 1;
            // A fade with keys 0 and 100 gets one more at 1, so that it is visible from there on.
            // None is needed if the next key is transparent too or already is the next value, as
            // in slide().
            if (next != keys.end() && next->opacity > 0 && next->value > key->value + 1) {
                // Taken from the original keys, in which the key at 0 is not marked as hidden.
                result.push_back(keyAt(keys, key->value + 1));
            }
        }
    }
    return result;
}

// Doubles the keys, one set for each variant: two colours give the values 0 and 1 for the skin and
// 10 and 11 for the standard variant. More than ten would make the sets overlap, which checkKeys()
// then reports. The resulting colours are fixed, so delegateVaryingColour() has nothing left to
// do.
std::vector<Key> forBothOffsets(const std::vector<Key>& keys) {
    std::vector<Key> result;
    for (const Variant variant : {Variant::Skin, Variant::Standard}) {
        for (Key key : keys) {
            key.value += variant == Variant::Skin ? kSkinColourOffset : kStandardColourOffset;
            result.push_back(inVariant(key, variant));
        }
    }
    return result;
}

// Without the colour offset a value cannot tell the variant. Such keys leave the colour unset,
// and a group inside, which loses against every other key, supplies it.
Node& delegateVaryingColour(Node& node, std::vector<Key>& keys) {
    const auto varying = [](const Key& key) { return key.colour && key.colour->varies(); };
    const auto first = std::ranges::find_if(keys, varying);
    if (first == keys.end()) {
        return node;
    }
    // Copied, because the loop clears the colour of the key that `first` points to.
    const Colour colour = first->colour.value_or(Colour{});
    for (Key& key : keys) {
        // Hidden keys show nothing and may lack a colour. A fixed colour is allowed, since it wins
        // over the inner group.
        if (!key.hidden && (!key.colour || (varying(key) && key.colour != colour))) {
            node.fail("beside a colour that follows the variant, key " + std::to_string(key.value) +
                      " needs the same or a fixed colour");
        }
        if (varying(key)) {
            key.colour.reset();
        }
    }
    return following(node, colour);
}

// The engine aligns a text in the object before it, so the two get a group of their own.
TextField addField(Node& parent, Box box, const TextStyle& style, Binding source) {
    Node& group = following(parent, style.colour).add(Stage{});
    // Must come before the readout, as this is the object that the text is aligned in.
    group.add(Shape{.box = box});
    const TextField field(
        group.add(Readout{.box = box, .style = style, .bindings = {std::move(source)}}));
    // This takes up the JustifyMode attribute, so binding it again on such a field fails in
    // bind().
    return style.align == Align::Reading ? field.with(TextAttribute::JustifyMode, kReadingOrderName)
                                         : field;
}

// An attribute may have one source per node. The value that a text or number was created with
// counts, so number("n") refuses another name for Integer.
void bind(const Node& node, std::vector<Binding>& bindings, Binding binding) {
    if (std::ranges::count(bindings, binding.code, &Binding::code) > 0) {
        node.fail(binding.name + " sets an attribute that another name sets already");
    }
    bindings.push_back(std::move(binding));
}

} // namespace

void Object::setId(unsigned id) const {
    // Checks the range alone. An id that is given twice passes here.
    if (id == 0 || id >= kFirstAutomaticId) {
        mNode->fail("id " + std::to_string(id) + " is out of range");
    }
    mNode->id = id;
}

TextField TextField::with(TextAttribute attribute, const std::string& name) const {
    bind(*mNode, std::get<Readout>(mNode->content).bindings,
         {static_cast<unsigned>(attribute), name});
    return *this;
}

Image Image::withPathFrom(const std::string& name) const {
    // A picture that varies is a deck with two artworks, as picture() builds it, so there is no
    // single path to replace.
    auto* artwork = std::get_if<Artwork>(&mNode->content);
    if (artwork == nullptr) {
        mNode->fail("a picture that follows the variant cannot take its path from " + name);
    }
    artwork->pathName = name;
    return *this;
}

Clip Clip::with(ClipAttribute attribute, const std::string& name) const {
    bind(*mNode, std::get<Window>(mNode->content).bindings,
         {static_cast<unsigned>(attribute), name});
    return *this;
}

// Adds no node: the new handle draws into the same one with a shifted origin. Nested calls add up.
Group Group::at(Point origin) const { return {*mNode, mOrigin + origin}; }

Object Group::rectangle(Box box, Colour colour) const { return outline(box, colour, 0); }

Object Group::outline(Box box, Colour colour, int lineWidth) const {
    // The box is moved by the origin here, once. Handles that pass the origin on must not move it
    // again.
    return Object(following(*mNode, colour).add(Shape{box.moved(mOrigin), colour, lineWidth}));
}

Object Group::label(const std::string& utf8, Box box, const TextStyle& style) const {
    return Object(following(*mNode, style.colour).add(Lettering{box.moved(mOrigin), style, utf8}));
}

TextField Group::text(const std::string& name, Box box, const TextStyle& style) const {
    return addField(*mNode, box.moved(mOrigin), style,
                    {static_cast<unsigned>(TextAttribute::Text), name});
}

TextField Group::number(const std::string& name, Box box, const TextStyle& style) const {
    return addField(*mNode, box.moved(mOrigin), style,
                    {static_cast<unsigned>(TextAttribute::Integer), name});
}

Image Group::picture(const Drawing& drawing) const {
    // Centred on its own area, so the drawing lands at the coordinates it was drawn with.
    return picture(drawing, drawing.area().centre());
}

Image Group::picture(const Drawing& drawing, Point centre) const {
    const Box box = centredAt(centre + mOrigin, drawing.area().width, drawing.area().height);
    const auto artwork = [&](Variant variant) {
        return Artwork{box, drawing.name(), drawing.document(variant), drawing.format()};
    };
    if (!drawing.varies()) {
        return Image(mNode->add(artwork(Variant::Standard)));
    }
    // The two documents become two cards, and "variant" selects between them. The returned handle
    // stands for the deck.
    Node& choice = mNode->add(DeckOfCards{kVariantName, false});
    for (const Variant variant : {Variant::Skin, Variant::Standard}) {
        choice.add(Card{{static_cast<int>(variant)}}).add(artwork(variant));
    }
    return Image(choice);
}

Image Group::symbol(const std::string& name, Point centre, int size, Colour colour) const {
    // Drawn in a square of its own that starts at 0, 0, so the same symbol in the same size and
    // colour gives the same drawing wherever it is placed.
    return picture(Drawing(name, size, size).symbol(name, {0, 0, size, size}, colour), centre);
}

Image Group::panel(Box box, const Paint& paint, double cornerRadius) const {
    Drawing drawing("panel", box.width, box.height);
    return picture(drawing.rectangle(drawing.area(), paint, cornerRadius), box.centre());
}

Group Group::group() const { return {mNode->add(Stage{}), mOrigin}; }

// One key without a name is a constant state. At 0 percent the group is hidden as well, through
// hideWhereTransparent().
Group Group::translucent(int percent) const { return states({}, {{.opacity = percent}}); }

Group Group::rotated(Point pivot, double degrees) const {
    return states({}, {{.angle = degrees}}, {.pivot = pivot});
}

Deck Group::deck(const std::string& name) const {
    return {mNode->add(DeckOfCards{name, false}), mOrigin};
}

Deck Group::offsetDeck(const std::string& name) const {
    return {mNode->add(DeckOfCards{name, true}), mOrigin};
}

// The origin is passed on unchanged, so things inside are still placed relative to the group and
// not to the clip's corner.
Clip Group::clip(Box box) const { return {mNode->add(Window{box.moved(mOrigin)}), mOrigin}; }

// The order matters: the colour offsets are expanded first, so that the check sees the final
// values, and hideWhereTransparent() relies on the ascending order that the check ensures. The
// returned group may be an inner one, if the colour follows the variant.
Group Group::states(const std::string& name, std::vector<Key> keys,
                    const KeyOptions& options) const {
    Node& node = mNode->add(Stage{.name = name, .start = options.start});
    auto& stage = std::get<Stage>(node.content);
    stage.keys = options.colourOffset ? forBothOffsets(keys) : std::move(keys);
    if (options.pivot) {
        // Like a box, the pivot is given relative to the group.
        stage.pivot = *options.pivot + mOrigin;
    }
    checkKeys(node, stage);
    stage.keys = hideWhereTransparent(stage.keys);
    return {delegateVaryingColour(node, stage.keys), mOrigin};
}

Group Group::toggle(const std::string& name) const {
    return states(name, {{.value = 0, .hidden = true}, {.value = 1}});
}

Group Group::fade(const std::string& name, int start) const {
    return states(name, {{.value = 0, .opacity = 0}, {.value = kOpaque}}, {.start = start});
}

Group Group::crossFade(const std::string& name) const {
    // Opaque at both ends and transparent at 0, so the content is gone in the middle of the sweep.
    // It starts at rest, at -100.
    return states(name, {{.value = -kSweepEnd}, {.value = 0, .opacity = 0}, {.value = kSweepEnd}},
                  {.start = -kSweepEnd});
}

// The content leaves towards `travel` up to 0, jumps to the opposite side at 1 while it is almost
// transparent, and comes to rest at 100. With a travel of -20 it stands at -5 for -75 and at about
// +5 for 75.
Group Group::slide(const std::string& name, Point travel) const {
    const Spot out = travel;
    return states(name,
                  {{.value = -kSweepEnd},
                   {.value = 0, .x = out.x, .y = out.y, .opacity = 0},
                   {.value = 1, .x = -out.x, .y = -out.y, .opacity = 1},
                   {.value = kSweepEnd}},
                  {.start = -kSweepEnd});
}

Group Group::colours(const std::string& name, const std::vector<Colour>& byStatus) const {
    std::vector<Key> keys;
    keys.reserve(byStatus.size());
    for (const Colour colour : byStatus) {
        // The number of keys so far is the index of this status, so the values run from 0 without
        // gaps.
        keys.push_back({.value = static_cast<int>(keys.size()), .colour = colour});
    }
    return states(name, std::move(keys), {.colourOffset = true});
}

void Group::declare(const std::string& name) const { mNode->scene->declared.insert(name); }

void Group::when(const std::vector<std::string>& triggers,
                 const std::vector<Routing>& steps) const {
    // Stored with the scene and not with this group's node, in the order of the calls.
    mNode->scene->controls.push_back({triggers, steps});
}

Group Deck::cardFor(const std::vector<int>& values) const {
    if (values.empty()) {
        mNode->fail("a card has no value");
    }
    Card card{values};
    if (std::get<DeckOfCards>(mNode->content).colourOffset) {
        // Goes through the caller's values, because card.values grows inside the loop. A card for
        // 1 then answers to 11 too.
        for (const int value : values) {
            card.values.push_back(value + kStandardColourOffset);
        }
    }
    // Values of the deck's earlier cards. Those of the new card are added one by one below, so a
    // value that is repeated within one call is caught as well, and so is card(11) after card(1)
    // in an offset deck.
    std::set<int> taken;
    for (const Node& other : mNode->children) {
        const std::vector<int>& theirs = std::get<Card>(other.content).values;
        taken.insert(theirs.begin(), theirs.end());
    }
    for (const int value : card.values) {
        if (!taken.insert(value).second) {
            mNode->fail("duplicate card " + std::to_string(value));
        }
    }
    return {mNode->add(std::move(card)), mOrigin};
}

Design::Design() : mScene(std::make_unique<Scene>()) {}

// Defined here, where Scene is a complete type, as the unique_ptr needs to delete it.
Design::~Design() = default;

Group Design::layer(int number) {
    constexpr int kUnusedLayer = 1;
    constexpr int kTopLayer = 5;
    // Leaves the layers 0 and 2 to 5.
    if (number < 0 || number == kUnusedLayer || number > kTopLayer) {
        throw DesignError("nothing can be drawn on layer " + std::to_string(number));
    }
    const Node root{.scene = mScene.get(), .parent = nullptr, .content = Stage{}};
    // A second call for the same layer finds the existing root and draws on after what is there.
    return {mScene->layers.try_emplace(number, root).first->second, {}};
}

} // namespace design
