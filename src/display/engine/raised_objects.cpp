/*
 * Moves objects from their slot in the tree to a short list and back again. A raised object has no
 * parent, so the transform and style that its ancestors gave it are carried over, and a record
 * keeps what is needed to put it back. Both directions damage the object before touching it and
 * finish with gfxObjectMoved, which needs the list and the parent link to be in their new state.
 */
#include "display/engine/raised_objects.h"

#include "display/engine/damage.h"
#include "display/engine/object_tree.h"

namespace {

constexpr std::size_t kMaxRaised = 16;

// The first hmi_preSeq_count entries are in use, without gaps; anything after them is left over.
std::array<gfxRaisedObject, kMaxRaised> hmi_preSeq;
std::size_t hmi_preSeq_count = 0;

gfxTransform inverseOf(gfxTransform m) {
    gfxMatInvert(m);
    return m;
}

// A static object keeps its own transform and gets the raised one with every update.
void changeFrame(gfxObjectRef object, const gfxTransform& toNewFrame) {
    if (object.isDynamic()) {
        gfxMatPostMultiply(hmi_dobjs[object.index].local, toNewFrame);
        gfxMatPostMultiply(hmi_dobjs[object.index].base, toNewFrame);
    }
}

// Walks outwards and lets each outer value replace the inner one, field by field, so the outermost
// ancestor that sets a field decides it. This matches gfxInheritedBrush.
gfxStyle styleAsDrawn(const gfxObjectNode& node) {
    gfxStyle style = node.style;
    for (i16 index = node.parent; index != kNoIndex; index = hmi_dobjs[index].node.parent) {
        const gfxStyle& outer = hmi_dobjs[index].node.style;
        style.fg = outer.fg != kInheritColour ? outer.fg : style.fg;
        style.bg = outer.bg != kInheritColour ? outer.bg : style.bg;
        style.brush = outer.brush != kNoIndex ? outer.brush : style.brush;
        style.pattern = outer.pattern != kNoIndex ? outer.pattern : style.pattern;
    }
    return style;
}

} // namespace

std::span<const gfxRaisedObject> gfxRaisedObjects() {
    return std::span(hmi_preSeq).first(hmi_preSeq_count);
}

// The pointer leads into hmi_preSeq, where removing an entry shifts the later ones, so it must not
// be kept across gfxUnraiseObject.
const gfxRaisedObject* gfxFindRaised(gfxObjectRef object) {
    const auto raised = gfxRaisedObjects();
    const auto found = std::ranges::find(raised, object, &gfxRaisedObject::object);
    return found == raised.end() ? nullptr : &*found;
}

void gfxApplyRaisedTransform(gfxObjectRef object, gfxTransform& m) {
    if (const gfxRaisedObject* raised = gfxFindRaised(object)) {
        gfxMatPostMultiply(m, raised->parentWorld);
    }
}

void gfxRemoveRaisedTransform(gfxObjectRef object, gfxTransform& m) {
    if (const gfxRaisedObject* raised = gfxFindRaised(object)) {
        gfxMatPostMultiply(m, inverseOf(raised->parentWorld));
    }
}

bool gfxRaiseObject(gfxObjectRef object) {
    gfxObjectNode& node = gfxNodeOf(object);
    const i16 parent = node.parent;
    const std::span<gfxObjectRef> slots = parent == kNoIndex ? hmi_sequence : hmi_children;
    // Searches the whole child table, so an object on a card that is not shown is found as well.
    const auto slot = std::ranges::find(slots, object);
    // All refusals come before the first change, so false leaves the tree as it was.
    if (hmi_preSeq_count == kMaxRaised || slot == slots.end() || gfxFindRaised(object) != nullptr) {
        return false;
    }
    gfxDamageObject(object);
    // Layer and parent world are read while the object still hangs in the tree; afterwards they
    // could not be derived.
    const gfxRaisedObject raised{.object = object,
                                 .parent = parent,
                                 .slot = &*slot,
                                 .layer = gfxLayerOfObject(object),
                                 .ownStyle = node.style,
                                 .parentWorld = parent == kNoIndex ? gfxTransform{}
                                                                   : hmi_dobjs[parent].node.world};
    // Has to be listed before gfxObjectMoved, since the world transform of a static object is
    // looked up here.
    hmi_preSeq[hmi_preSeq_count++] = raised;

    // The slot stays in place, empty, so the neighbours keep their order and the object can return
    // to the same position.
    slot->index = kNoIndex;
    // Follows the parent link, so it must run before that is cleared.
    node.style = styleAsDrawn(node);
    node.parent = kNoIndex;
    changeFrame(object, raised.parentWorld);
    gfxObjectMoved(object);
    // The object no longer leads to its former ancestors, so their bounds are updated separately.
    gfxUpdateAncestorBounds(parent);
    return true;
}

bool gfxUnraiseObject(gfxObjectRef object) {
    const gfxRaisedObject* found = gfxFindRaised(object);
    if (found == nullptr) {
        return false;
    }
    gfxDamageObject(object);
    // A copy, because the shift below overwrites the entry that `found` points to.
    const gfxRaisedObject raised = *found;
    const auto later =
        std::span(hmi_preSeq).first(hmi_preSeq_count).subspan(found - hmi_preSeq.data());
    // Closes the gap and keeps the drawing order: removing entry 1 of 4 moves entries 2 and 3 to 1
    // and 2.
    std::shift_left(later.begin(), later.end(), 1);
    // The entry must be gone before gfxObjectMoved, or a static object would get its parent's
    // transform twice, from the list and from the tree.
    --hmi_preSeq_count;

    *raised.slot = object;
    gfxObjectNode& node = gfxNodeOf(object);
    node.parent = raised.parent;
    if (raised.parent != kNoIndex) {
        node.style = raised.ownStyle;
        changeFrame(object, inverseOf(hmi_dobjs[raised.parent].node.world));
    }
    gfxObjectMoved(object);
    return true;
}

void gfxUnraiseAll() {
    // Takes the last raised first, so nested raisings are undone in reverse order.
    while (hmi_preSeq_count > 0) {
        gfxUnraiseObject(gfxRaisedObjects().back().object);
    }
}
