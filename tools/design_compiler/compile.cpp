// Turns the scene into rows, in one walk from each layer's root.
//
// Every object has an origin on the screen, and its own coordinates run right and up from there:
// the lower left corner of a leaf or a clip, the pivot of a group that turns, and for any other
// group the corner of what it holds. The last matters because an empty deck counts as a point at
// its origin in its parent's bounds, and so in the area that is redrawn when the parent changes.
#include "design/fonts/design_fonts.h"
#include "display/target/driver_layers.h"
#include "tools/design_compiler/name_index.h"
#include "tools/design_compiler/renderer.h"
#include "tools/design_compiler/tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace design {
namespace {

// Layer 0 sets the size of the screen, and run() cuts off at its right edge any layer that reaches
// beyond it.
constexpr Box kScreen{0, 0, drv_layer_defaults[0].width, drv_layer_defaults[0].height};

constexpr i16 kForegroundPattern = 0;
// Row 0 of the base transforms, which the Compiler's constructor adds before anything else. Static
// objects refer to it because placement() gives them nothing but a translation.
constexpr i16 kIdentityRow = 0;

// The corner of a clip is the lowest and leftmost point of its children, plus its offsets. An
// anchor this far out, with offsets to match, keeps the corner still however the content moves.
constexpr i16 kClipAnchorDistance = 2048;

// What a node inherits from the groups around it.
struct Surroundings {
    // The area in screen pixels that checkBox() measures against; it is passed down unchanged from
    // the layer's root.
    Box layer;
    // The parent's origin on the screen, with y down. placement() turns it and a child's origin
    // into an offset with y up.
    Point origin;
    i16 parent = kNoIndex;
    // From the parent's coordinates to those of the layer, whose zero is its lower left corner. It
    // holds the start values of the animations around, not their other keys.
    gfxTransform world{};
    // Set below a group if its keys turn or scale, and kept for all that is nested in it. Text is
    // then refused and pictures are marked as textures.
    bool transformed = false;
    // Set below a clip, where content may reach beyond the layer because the clip cuts it off.
    bool clipped = false;
};

gfxQ14 toQ14(double value) { return static_cast<gfxQ14>(std::lround(value * kQ14One)); }

// Red is in the highest of the three bytes: 0xFF8000 is passed on as 255, 128 and 0.
u32 toEngineColour(Colour colour) {
    return gfxRgb(colour.skin >> 16 & 0xFF, colour.skin >> 8 & 0xFF, colour.skin & 0xFF);
}

// Full opacity is written as kNoIndex instead of a number. For other values the added kOpaque / 2
// makes the integer division round to the nearest step instead of downwards.
i16 toEngineOpacity(int percent) {
    return percent == kOpaque ? kNoIndex
                              : static_cast<i16>((percent * kFullOpacity + kOpaque / 2) / kOpaque);
}

// Takes the coordinates of the far corner, not a size. Callers decide whether that corner is the
// last pixel (size - 1, for drawn rectangles and clips) or lies just beyond it (size, for text and
// pictures).
gfxRect cornerBox(int x1, int y1) { return {0, 0, static_cast<i16>(x1), static_cast<i16>(y1)}; }

Point lowerLeft(const Box& box) { return {box.x, box.bottom()}; }

// The y difference is taken the other way round because screen y runs down and object y runs up.
// An origin of (215, 100) in a parent at (200, 160) gives an offset of 15 to the right and 60 up.
gfxTransform placement(Point origin, const Surroundings& around) {
    return gfxTranslation(gfxToQ14(origin.x - around.origin.x),
                          gfxToQ14(around.origin.y - origin.y));
}

gfxTransform inWorld(gfxTransform local, const Surroundings& around) {
    gfxMatPostMultiply(local, around.world);
    return local;
}

// With y turned upwards, clockwise becomes negative.
gfxTransform transformOf(const Key& key) {
    // The signs below rely on polar() measuring clockwise from straight up: 90 degrees gives (1,
    // 0), so the sine is 1 and the cosine 0, and b becomes -scaleX and c becomes scaleY.
    const Spot up = polar({0.0, 0.0}, 1, key.angle);
    const double sine = up.x;
    const double cosine = -up.y;
    gfxTransform transform = gfxTranslation(toQ14(key.x), toQ14(-key.y));
    transform.a = toQ14(cosine * key.scaleX);
    transform.b = toQ14(-sine * key.scaleX);
    transform.c = toQ14(sine * key.scaleY);
    transform.d = toQ14(cosine * key.scaleY);
    // The angle is stored beside the matrix because the matrix cannot tell 0 from 360 degrees. It
    // is also part of the row that stateOf() shares, so two such keys keep separate rows.
    transform.angle = toQ14(-key.angle);
    return transform;
}

// The lower left corner of the first thing to see in or below a node.
std::optional<Point> firstCorner(const Node& node) {
    std::optional<Point> corner;
    std::visit(
        [&](const auto& part) {
            // Groups, decks and cards have no box and leave the corner empty, so the search goes
            // on in their children. A clip has one and answers with its own corner, whatever it
            // holds.
            if constexpr (requires { part.box; }) {
                corner = lowerLeft(part.box);
            }
        },
        node.content);
    // Depth first and in the order of drawing, ending at the first corner found. For a deck this
    // may come from any card, not just card 0. If nothing below has a box the result is empty, and
    // the callers fall back on the parent's origin.
    for (auto child = node.children.begin(); !corner && child != node.children.end(); ++child) {
        corner = firstCorner(*child);
    }
    return corner;
}

// The row of a table of plain values that equals this one, added if need be.
template <typename Row>
i16 sharedRow(std::vector<Row>& table, const Row& row) {
    // The comparison below is by bytes, so a row type with padding or floating-point members could
    // make equal rows look different. Such a type is refused at compile time.
    static_assert(std::has_unique_object_representations_v<Row>);
    const auto equal = std::ranges::find_if(
        table, [&](const Row& other) { return std::memcmp(&other, &row, sizeof row) == 0; });
    return equal == table.end() ? appendRow(table, row) : rowNumber(equal - table.begin());
}

// The result of lineIn(): the font's row in kFontSizes, the height of its cell, and the screen y,
// still counted downwards, of the origin for the text object.
struct Line {
    i16 font;
    i16 cellHeight;
    int originY;
};

// Places a line so that its capitals stand in the middle of the box.
Line lineIn(const Node& node, const Box& box, int size) {
    const auto* const font = std::ranges::find(kFontSizes, size, &FontSize::pixels);
    if (font == kFontSizes.end()) {
        node.fail("there is no font of size " + std::to_string(size));
    }
    // The space left above and below the capitals is (height - capitals) / 2 each. The baseline
    // lies one capital's height below the upper space, which adds up to half of height plus
    // capitals.
    const auto baseline =
        static_cast<int>(std::lround(box.y + (box.height + size * kCapitalHeight) / 2));
    // A text's cell starts one row above the origin, where a picture starts on it.
    return {.font = rowNumber(font - kFontSizes.begin()),
            .cellHeight = static_cast<i16>(font->cellHeight),
            .originY = baseline - font->baselineRow + font->cellHeight + 1};
}

// Reading starts out the same as Left. None has no case of its own result and falls to the return
// after the switch, as would a value outside the enum.
gfx::Justify justifyMode(Align align) {
    switch (align) {
    case Align::Left:
    case Align::Reading: return gfx::Justify::Start;
    case Align::Right: return gfx::Justify::End;
    case Align::Centre: return gfx::Justify::Centre;
    case Align::None: break;
    }
    return gfx::Justify::None;
}

// A field whose length is listened to counts its characters, until it is sent another mode.
i16 lengthMode(const Readout& field) {
    constexpr i16 kAllCharacters = 4;
    const bool reports =
        std::ranges::count(field.bindings, gfxTextIoAttribute::kLength, &Binding::code) > 0;
    return reports ? kAllCharacters : 0;
}

void checkBox(const Node& node, const Box& box, const Surroundings& around) {
    if (box.width <= 0 || box.height <= 0) {
        node.fail("its box is empty");
    }
    // The extent is in layer coordinates, after all turns and scales around the box. As
    // around.world is built from start values, positions that are reached later by an animation
    // are not part of this check.
    const gfxExtent extent = gfxTransformExtent(inWorld(placement(lowerLeft(box), around), around),
                                                gfxRectToExtent(cornerBox(box.width, box.height)));
    // Half a pixel of tolerance absorbs the rounding of the Q14 transforms. On a layer 800 wide a
    // right edge at 800 passes and one at 801 fails.
    const bool inside = extent.x0 > -kQ14Half && extent.y0 > -kQ14Half &&
                        extent.x1 < gfxToQ14(around.layer.width) + kQ14Half &&
                        extent.y1 < gfxToQ14(around.layer.height) + kQ14Half;
    if (!inside && !around.clipped) {
        node.fail("it lies outside its layer, which covers x " + std::to_string(around.layer.x) +
                  " to " + std::to_string(around.layer.right() - 1) + " and y 0 to " +
                  std::to_string(around.layer.bottom() - 1));
    }
}

void checkText(const Node& node, const Box& box, const Surroundings& around) {
    if (around.transformed) {
        node.fail("text cannot be turned or scaled");
    }
    checkBox(node, box, around);
}

// Walks the tree once. Surroundings are passed down by value, while references to finished objects
// come back up, so a parent's bounds can be built from those of its children. Rows of an object
// are written in a fixed order: the object, its functions, its children, then its range of
// children and its bounds.
class Compiler {
public:
    explicit Compiler(const SymbolLibrary& symbols) : mSymbols(symbols) {
        mTables.baseTransforms.emplace_back();
    }

    // Callable on a temporary only, because it moves the tables out and leaves the compiler used
    // up.
    Tables run(const Scene& scene) && {
        for (const auto& [number, root] : scene.layers) {
            const tDrvLayerDefaults& layer = drv_layer_defaults.at(number);
            // A layer at x 100 that is 800 wide keeps 700 pixels on a screen of 800, so content
            // beyond the visible edge is refused as well.
            const Box area{layer.x, layer.y, std::min<int>(layer.width, kScreen.width - layer.x),
                           layer.height};
            // The root has no parent and starts with a default world transform, with its origin in
            // the lower left corner of the area. All positions further down are therefore relative
            // to that corner.
            const gfxObjectRef object = add(root, {.layer = area, .origin = lowerLeft(area)});
            dynamic(object.index).layer = static_cast<i16>(number);
            mTables.sequence.push_back(object);
        }
        // Has to follow the whole walk, since addFunction() links names while objects are being
        // added.
        mNames.finish(scene, mTables);
        return std::move(mTables);
    }

private:
    // The reference is valid until the next object is added, as the vector may then move its rows.
    // Code that adds children must keep the index and call this again.
    gfxDynamicObject& dynamic(i16 index) { return mTables.dynamicObjects[index]; }

    // Automatic numbers are not entered in mGivenIds, so the check covers given ids alone. The two
    // kinds stay distinct only as long as given ids lie below kFirstAutomaticId.
    u32 idOf(const Node& node) {
        if (node.id && !mGivenIds.insert(*node.id).second) {
            node.fail("id " + std::to_string(*node.id) + " is given twice");
        }
        return node.id ? *node.id : mNextId++;
    }

    i16 addDynamic(const Node& node, const Surroundings& around, gfxObjectKind kind, i16 kindIndex,
                   Point origin, const gfxTransform& state = {}) {
        // firstFunction is the next free row, whether or not the object gets a function, so its
        // own functions must be the next ones added. The base holds the resting place; the start
        // state is composed with it into the local transform.
        gfxDynamicObject object{.designId = idOf(node),
                                .kind = kind,
                                .kindIndex = kindIndex,
                                .firstFunction = rowNumber(mTables.functions.size()),
                                .node = {.parent = around.parent},
                                .base = placement(origin, around)};
        gfxMatCopyComposeAbout(object.local, state, object.base);
        object.node.world = inWorld(object.local, around);
        return appendRow(mTables.dynamicObjects, object);
    }

    gfxObjectRef addStatic(gfxStaticObjectConstants constants, const Surroundings& around,
                           Point origin, const gfxRect& box, const gfxStyle& style) {
        const gfxTransform local = placement(origin, around);
        const gfxTransform world = inWorld(local, around);
        const i16 lineWidth =
            style.brush == kNoIndex ? i16{0} : mTables.brushes[style.brush].lineWidth;
        constants.baseTransform = kIdentityRow;
        // Constants and objects of static things are two tables with the same row numbers. Both
        // get one row here, and adding to one alone would shift all later pairs.
        mTables.staticConstants.push_back(constants);
        return gfxStaticRef(appendRow(
            mTables.staticObjects,
            {.node = {.style = style,
                      .parent = around.parent,
                      .bounds = gfxLineRectBounds(box, gfxOutlineBreadth(lineWidth), world),
                      .world = world},
             .offset = {local.tx, local.ty, local.rx, local.ry}}));
    }

    gfxObjectRef addRectangle(u32 id, const Surroundings& around, Point origin,
                              const gfxRectangle& shape, const gfxStyle& style) {
        return addStatic({.designId = id, .kindIndex = appendRow(mTables.rectangles, shape)},
                         around, origin, shape.box, style);
    }

    // An object's functions must be added before those of its children, to stay in one range.
    i16 addFunction(const Node& node, const std::string& name, const gfxFunction& function) {
        // The object's row must exist already, as its count is raised here. With firstFunction 12
        // and a count of 2 the object owns rows 12 and 13; a child's function added in between
        // would be taken for its second one.
        const i16 row = appendRow(mTables.functions, function);
        ++dynamic(function.object).functionCount;
        // A function without a name keeps its row but is linked to no animation, as for the text
        // of a number field.
        if (!name.empty()) {
            mNames.link(name, node, function.type, row);
        }
        return row;
    }

    void addNumber(const Node& node, i16 object, const std::string& name,
                   const gfxCustomRecord& record, bool isFloat = false) {
        addFunction(node, name,
                    {appendRow(isFloat ? mTables.floats : mTables.integers, record), 0, object,
                     isFloat ? gfxFunctionType::CustomFloat : gfxFunctionType::CustomInt});
    }

    void addString(const Node& node, i16 object, const std::string& name, const StringRow& row) {
        addFunction(node, name,
                    {appendRow(mTables.strings, row), 0, object, gfxFunctionType::CustomString});
    }

    // Works on its own copy, so siblings do not affect one another. It reads the object's world
    // transform, which addDynamic() must have set before.
    Surroundings inside(i16 object, Point origin, Surroundings around) {
        around.origin = origin;
        around.parent = object;
        around.world = dynamic(object).node.world;
        return around;
    }

    // Adds the node's children, after `members`, as one range.
    gfxDeckCard addChildren(const Node& node, const Surroundings& around,
                            std::vector<gfxObjectRef> members = {}) {
        // Children add their own ranges to the table during this loop, so the references are
        // gathered first and appended in one piece afterwards. If child A holds three leaves in
        // rows 0 to 2, then A and its sibling B go to rows 3 and 4.
        for (const Node& child : node.children) {
            members.push_back(add(child, around));
        }
        const i16 first = members.empty() ? kNoIndex : rowNumber(mTables.children.size());
        mTables.children.insert(mTables.children.end(), members.begin(), members.end());
        return {0, first, rowNumber(members.size())};
    }

    gfxObjectRef show(i16 index, const gfxDeckCard& range) {
        gfxDynamicObject& object = dynamic(index);
        object.firstChild = range.firstChild;
        object.childCount = range.childCount;
        // This point at the object's own origin remains if there are no children. Otherwise the
        // first child's bounds replace it, so that the origin does not enlarge the area.
        object.node.bounds = gfxTransformRectBounds(object.node.world, {});
        for (i16 slot = 0; slot < range.childCount; ++slot) {
            const gfxObjectRef child = mTables.children[range.firstChild + slot];
            const gfxRect& bounds = child.isDynamic()
                                        ? dynamic(child.index).node.bounds
                                        : mTables.staticObjects[child.index].node.bounds;
            object.node.bounds = slot == 0 ? bounds : gfxUnion(object.node.bounds, bounds);
        }
        return gfxDynamicRef(index);
    }

    gfxObjectRef withBounds(i16 index, const gfxRect& box) {
        gfxObjectNode& node = dynamic(index).node;
        node.bounds = gfxTransformRectBounds(node.world, box);
        return gfxDynamicRef(index);
    }

    // Of the style only the foreground colour and the opacity can change; the flags keep
    // background, brush and pattern as they are. atEnd marks the first and last key, which also
    // hold for values beyond them.
    gfxState stateOf(const Key& key, bool atEnd) {
        const gfxTransform t = transformOf(key);
        return {.value = key.value,
                .flags = static_cast<u8>(
                    gfxState::kKeepBg | gfxState::kKeepBrush | gfxState::kKeepPattern |
                    (atEnd ? gfxState::kOpenEnded : 0) | (key.hidden ? gfxState::kHide : 0)),
                .baseTransform = sharedRow(mTables.baseTransforms, {t.a, t.b, t.c, t.d, t.angle}),
                .offsetTransform = sharedRow(mTables.offsetTransforms, {t.tx, t.ty, t.rx, t.ry}),
                .style = {.fg = key.colour ? toEngineColour(*key.colour) : kInheritColour},
                .opacity = toEngineOpacity(key.opacity)};
    }

    // The type of the content picks one of the overloads below, so a new kind of content does not
    // compile until it has one.
    gfxObjectRef add(const Node& node, const Surroundings& around) {
        return std::visit([&](const auto& part) { return add(node, part, around); }, node.content);
    }

    gfxObjectRef add(const Node& node, const Stage& stage, const Surroundings& around) {
        const Point origin = stage.pivot.value_or(firstCorner(node).value_or(around.origin));
        // The start value may lie between two keys, so the object is given the look computed for
        // that value and not that of a key.
        const Key start = keyAt(stage.keys, stage.start);
        const i16 object =
            addDynamic(node, around, gfxObjectKind::Group, kNoIndex, origin, transformOf(start));
        // Only the colour and opacity of this state are used, so it needs no mark as an end; the
        // transform has already gone into addDynamic().
        const gfxState startState = stateOf(start, false);
        dynamic(object).visible = !start.hidden;
        dynamic(object).node.style = startState.style;
        dynamic(object).node.opacity = startState.opacity;
        // A group without a name stays in its start state and needs neither states nor a function.
        if (!stage.name.empty()) {
            const i16 first = rowNumber(mTables.states.size());
            for (const Key& key : stage.keys) {
                // The ends are found by address, so a single key counts as both first and last.
                appendRow(mTables.states,
                          stateOf(key, &key == &stage.keys.front() || &key == &stage.keys.back()));
            }
            addFunction(node, stage.name,
                        {first, rowNumber(stage.keys.size()), object, gfxFunctionType::State});
        }
        Surroundings within = inside(object, origin, around);
        within.transformed |= turnsOrScales(stage.keys);
        return show(object, addChildren(node, within));
    }

    // The engine takes a first value of 0 for no change, so the deck starts on that card.
    gfxObjectRef add(const Node& node, const DeckOfCards& deck, const Surroundings& around) {
        const Point origin = firstCorner(node).value_or(around.origin);
        const i16 object = addDynamic(node, around, gfxObjectKind::Group, kNoIndex, origin);
        // The row is reserved before the children add functions of their own. Its range of cards
        // is not known yet and is filled in after the loop.
        const i16 function = addFunction(node, deck.name, {0, 0, object, gfxFunctionType::Deck});
        std::vector<gfxDeckCard> cards;
        gfxDeckCard start{0, kNoIndex, 0};
        for (const Node& card : node.children) {
            // The children are added once per card, however many values it has: cardFor({1, 2})
            // yields two rows with the same range.
            gfxDeckCard range = addChildren(card, inside(object, origin, around));
            for (const int value : std::get<Card>(card.content).values) {
                range.value = value;
                cards.push_back(range);
                start = value == 0 ? range : start;
            }
        }
        // Decks nested in the cards have appended their own rows by now. Gathering this deck's
        // cards aside until here keeps them in one range.
        mTables.functions[function].first = rowNumber(mTables.cards.size());
        mTables.functions[function].count = rowNumber(cards.size());
        mTables.cards.insert(mTables.cards.end(), cards.begin(), cards.end());
        // The children and bounds are those of card 0. Without such a card the deck starts empty,
        // as a point at its origin.
        return show(object, start);
    }

    // A card is a range of its deck's children, not an object.
    static gfxObjectRef add(const Node& node, const Card& /*card*/,
                            const Surroundings& /*around*/) {
        // Reached when a card is the child of something other than a deck, since the deck's
        // overload passes its cards straight to addChildren().
        node.fail("a card is not in a deck");
    }

    gfxObjectRef add(const Node& node, const Window& window, const Surroundings& around) {
        checkBox(node, window.box, around);
        const auto driven = [&](u32 codes) {
            return std::ranges::any_of(window.bindings, [&](const Binding& binding) {
                return (binding.code & codes) != 0;
            });
        };
        // Driven offsets replace the values in the row, so they must count from 0, and the anchor
        // then sits on the clip's own corner.
        const i16 anchor = driven(gfxClipAttribute::kXOffset | gfxClipAttribute::kYOffset)
                               ? i16{0}
                               : kClipAnchorDistance;
        const gfxClip clip{
            .xOffset = anchor,
            .yOffset = anchor,
            .width = static_cast<i16>(driven(gfxClipAttribute::kWidth) ? 0 : window.box.width),
            .height = static_cast<i16>(driven(gfxClipAttribute::kHeight) ? 0 : window.box.height)};
        const Point origin = lowerLeft(window.box);
        const i16 object =
            addDynamic(node, around, gfxObjectKind::Clip, appendRow(mTables.clips, clip), origin);
        for (const Binding& binding : window.bindings) {
            gfxCustomRecord record{.code = binding.code, .flags = gfxCustomRecord::kApplyAlways};
            if (binding.code == gfxClipAttribute::kWidth ||
                binding.code == gfxClipAttribute::kHeight) {
                // Keeps a driven width or height from opening the clip beyond the box that was
                // checked against the layer.
                record.flags |= gfxCustomRecord::kClamp;
                record.maximum =
                    binding.code == gfxClipAttribute::kWidth ? window.box.width : window.box.height;
            }
            addNumber(node, object, binding.name, record);
        }
        Surroundings within = inside(object, origin, around);
        within.clipped = true;
        // An invisible rectangle without a node, hence the number taken directly. Screen y runs
        // down, so adding the anchor to y puts it below the box.
        const gfxObjectRef corner =
            addRectangle(mNextId++, within, origin + Point{-anchor, anchor}, {}, {});
        show(object, addChildren(node, within, {corner}));
        // Must follow show(), whose union would take in the distant anchor and overhanging
        // content. A clip of 100 by 40 ends at (99, 39); a driven side starts at 0, which max()
        // keeps from becoming -1.
        return withBounds(object,
                          cornerBox(std::max(clip.width - 1, 0), std::max(clip.height - 1, 0)));
    }

    gfxObjectRef add(const Node& node, const Shape& shape, const Surroundings& around) {
        gfxStyle style;
        // A shape is filled, outlined or, without a colour, not drawn at all. A filled one gets a
        // pattern and no brush, an outlined one a brush and no pattern.
        const bool isFilled = shape.colour && shape.lineWidth == 0;
        if (shape.colour) {
            checkBox(node, shape.box, around);
            style.fg = toEngineColour(*shape.colour);
            style.pattern = isFilled ? kForegroundPattern : kNoIndex;
            style.brush = isFilled
                              ? kNoIndex
                              : sharedRow(mTables.brushes, {static_cast<i16>(shape.lineWidth)});
        }
        // A drawn rectangle includes its far corner. A text's box ends beyond its last pixel, and
        // so must the frame that it is aligned with.
        const int last = shape.colour ? 1 : 0;
        // A coloured box of 100 by 40 ends at (99, 39), one without a colour at (100, 40).
        return addRectangle(idOf(node), around, lowerLeft(shape.box),
                            {cornerBox(shape.box.width - last, shape.box.height - last), isFilled},
                            style);
    }

    gfxObjectRef add(const Node& node, const Lettering& label, const Surroundings& around) {
        checkText(node, label.box, around);
        const Line line = lineIn(node, label.box, label.style.size);
        const int width = textAdvance(label.text, label.style.size);
        const int spare = label.box.width - width;
        if (spare < 0) {
            node.fail("it needs a box " + std::to_string(width) + " pixels wide");
        }
        const Align align = label.style.align;
        // The text is known here, so its position is worked out now. With 39 pixels to spare,
        // Right indents by 39 and Centre by 19; the other modes start at the left edge.
        const int indent = align == Align::Right ? spare : align == Align::Centre ? spare / 2 : 0;
        const gfxRect box = cornerBox(width, line.cellHeight);
        return addStatic({.designId = idOf(node),
                          .kind = gfxObjectKind::Label,
                          .kindIndex = appendRow(mTables.labels, {label.text, line.font, box})},
                         around, {label.box.x + indent, line.originY}, box,
                         {.fg = toEngineColour(label.style.colour)});
    }

    // The text is unknown until run time, so the origin is the box's left end and the alignment is
    // left to the engine. A box 100 wide sets a limit of 102: a text of 100 gives 101 and is kept,
    // one of 101 gives 102 and is not.
    gfxObjectRef add(const Node& node, const Readout& field, const Surroundings& around) {
        checkText(node, field.box, around);
        const Line line = lineIn(node, field.box, field.style.size);
        const gfxRect box = cornerBox(1, line.cellHeight);
        // The engine keeps a text whose width plus one is below the limit.
        const gfxTextIo textIo{.justifyMode = static_cast<i8>(justifyMode(field.style.align)),
                               .maxPixelCount = static_cast<i16>(field.box.width + 2),
                               .label = appendRow(mTables.labels, {"", line.font, box}),
                               .lengthMode = lengthMode(field)};
        const i16 object =
            addDynamic(node, around, gfxObjectKind::TextIo, appendRow(mTables.textIos, textIo),
                       {field.box.x, line.originY});
        dynamic(object).node.style.fg = toEngineColour(field.style.colour);

        std::string textName; // a number is a text too, but nothing sends to it
        for (const Binding& binding : field.bindings) {
            if (binding.code == gfxTextIoAttribute::kText) {
                textName = binding.name;
            } else {
                addNumber(node, object, binding.name,
                          {.code = binding.code, .flags = gfxCustomRecord::kApplyAlways},
                          binding.code == gfxTextIoAttribute::kFloat);
            }
        }
        // Added even if no text binding exists; the name is then empty and addFunction() links
        // nothing.
        addString(node, object, textName, {gfxTextIoAttribute::kText, gfxCustomString::kLocked, 0});
        return withBounds(object, box);
    }

    gfxObjectRef add(const Node& node, const Artwork& artwork, const Surroundings& around) {
        checkBox(node, artwork.box, around);
        Picture picture{.name = artwork.name,
                        .svg = mSymbols.resolve(artwork.document, node),
                        .width = artwork.box.width,
                        .height = artwork.box.height,
                        .format = artwork.format,
                        .texture = around.transformed};
        // A picture that can be replaced shares its raster with no other.
        const std::string key =
            artwork.pathName.empty() ? picture.stem() : std::to_string(mTables.rasters.size());
        // Pictures with equal stems share one raster row. A replaceable one uses the current
        // number of rasters as its key, which grows with each new raster and so does not repeat.
        const auto [raster, isNew] = mRasters.try_emplace(key, rowNumber(mTables.rasters.size()));
        if (isNew) {
            mTables.rasters.push_back(std::move(picture));
        }
        const i16 object =
            addDynamic(node, around, gfxObjectKind::Image,
                       appendRow(mTables.imageObjects, raster->second), lowerLeft(artwork.box));
        if (!artwork.pathName.empty()) {
            addString(node, object, artwork.pathName,
                      {gfxImageAttribute::kFileName, gfxCustomString::kComplete, kNoIndex});
        }
        return withBounds(object, cornerBox(artwork.box.width, artwork.box.height));
    }

    // Held by reference, so the library must outlive the compiler.
    const SymbolLibrary& mSymbols;
    Tables mTables;
    NameIndex mNames;
    std::map<std::string, i16> mRasters;
    std::set<unsigned> mGivenIds;
    u32 mNextId = kFirstAutomaticId;
};

} // namespace

Tables compile(const Scene& scene, const SymbolLibrary& symbols) {
    return Compiler(symbols).run(scene);
}

} // namespace design
