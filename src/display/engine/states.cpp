/*
 * Changes dynamic objects according to rows of the design tables. A state sets style, opacity,
 * visibility and transform, and values between two states get a blended transform and opacity; a
 * deck exchanges the object's list of children. All paths damage the object as it still looks,
 * change it, and end in gfxObjectMoved, which refreshes transforms and bounds and damages the new
 * look.
 */
#include "display/engine/states.h"

#include "display/engine/damage.h"
#include "display/engine/object_tree.h"
#include "display/engine/raised_objects.h"

namespace {

bool has(const gfxState& state, u8 flag) { return (state.flags & flag) != 0; }

gfxTransform transformOf(const gfxState& state) {
    return gfxApplyTransform(state.baseTransform, state.offsetTransform);
}

// Blending two rotated matrices would shrink the object on the way. So the rotation is taken out
// of the far end, the rest is blended, and a share of the rotation is put back about the centre.
gfxTransform blend(gfxTransform from, gfxTransform to, gfxQ14 fraction, gfxQ14Point centre) {
    const auto turn = [centre](gfxTransform& m, gfxQ14 degrees) {
        if (degrees != 0) {
            // The centre is put through `m` first, so the turn is about the place where the
            // object's centre lies at that moment.
            gfxMatRotateAbout(m, degrees, gfxMatApplyPoint(m, centre.x, centre.y));
        }
    };
    // From 10 to 50 degrees at half way: the far end is turned back by 40, the rest is blended,
    // and 20 are put back, which gives 30.
    const gfxQ14 rotation = gfxQ14Sub(to.angle, from.angle);
    turn(to, gfxQ14Negate(rotation));
    gfxMatInterpolate(from, fraction, to);
    turn(from, gfxQ14Mul(rotation, fraction));
    return from;
}

// kNoIndex stands for full opacity on the way in and out. The added half rounds to nearest: from
// 100 to 125 at half way gives 113, not 112.
i16 blendOpacity(i16 from, i16 to, gfxQ14 fraction) {
    const i32 start = from == kNoIndex ? kFullOpacity : from;
    const i32 end = to == kNoIndex ? kFullOpacity : to;
    if (start == end) {
        return from;
    }
    const i32 opacity = start + ((fraction * (end - start) + kQ14Half) >> kQ14Bits);
    return opacity == kFullOpacity ? kNoIndex : static_cast<i16>(opacity);
}

// A field whose keep flag is set stays as it is. Visibility has no such flag, so each state
// decides it.
void takeAttributes(gfxDynamicObject& object, const gfxState& state) {
    const auto take = [&state](auto& field, auto value, u8 keepFlag) {
        if (!has(state, keepFlag)) {
            field = value;
        }
    };
    take(object.node.style.fg, state.style.fg, gfxState::kKeepFg);
    take(object.node.style.bg, state.style.bg, gfxState::kKeepBg);
    take(object.node.style.brush, state.style.brush, gfxState::kKeepBrush);
    take(object.node.style.pattern, state.style.pattern, gfxState::kKeepPattern);
    take(object.node.opacity, state.opacity, gfxState::kKeepOpacity);
    object.visible = !has(state, gfxState::kHide);
}

void place(i16 index, const gfxTransform& state) {
    gfxDynamicObject& object = hmi_dobjs[index];
    // States are drawn up in the parent's frame, which a raised object has left.
    gfxTransform base = object.base;
    gfxRemoveRaisedTransform(gfxDynamicRef(index), base);
    gfxMatCopyComposeAbout(object.local, state, base);
    gfxApplyRaisedTransform(gfxDynamicRef(index), object.local);
    gfxObjectMoved(gfxDynamicRef(index));
}

void applyExactly(i16 index, const gfxState& state) {
    // Must come before the attributes and the transform change, while the old bounds and
    // visibility still hold.
    gfxDamageObject(gfxDynamicRef(index));
    takeAttributes(hmi_dobjs[index], state);
    place(index, transformOf(state));
}

void applyBetween(i16 index, const gfxState& low, const gfxState& high, gfxAnimationValue value) {
    gfxDynamicObject& object = hmi_dobjs[index];
    const gfxQ14 start = gfxToQ14(low.value);
    // Value 15 between states 10 and 20 gives (15 - 10) / (20 - 10), a half. gfxApplyState calls
    // this for a value strictly between two states, so the divisor is not zero.
    const gfxQ14 fraction =
        gfxQ14Div(gfxQ14Sub(gfxToQ14(value), start), gfxQ14Sub(gfxToQ14(high.value), start));
    const bool keepsOpacity = has(low, gfxState::kKeepOpacity) || has(high, gfxState::kKeepOpacity);
    // Read before takeAttributes, which may overwrite the object's opacity.
    const i16 targetOpacity = keepsOpacity ? object.node.opacity : high.opacity;

    gfxDamageObject(gfxDynamicRef(index));
    // Colours, brush, pattern and visibility are not blended: they follow the lower state until
    // the upper one is reached.
    takeAttributes(object, low);
    object.node.opacity = blendOpacity(object.node.opacity, targetOpacity, fraction);
    place(index, blend(transformOf(low), transformOf(high), fraction, object.centre));
}

} // namespace

bool gfxApplyState(const gfxFunction& function, gfxAnimationValue value) {
    if (function.count <= 0) {
        return false;
    }
    const auto states = hmi_states.subspan(function.first, function.count);
    // Needs the states sorted by value. With 10, 20 and 30, value 20 is exact, 25 lies between
    // two, and 5 and 35 fall outside.
    const auto next = std::ranges::lower_bound(states, value, {}, &gfxState::value);
    if (next != states.end() && next->value == value) {
        applyExactly(function.object, *next);
        return true;
    }
    if (next != states.begin() && next != states.end()) {
        applyBetween(function.object, *std::prev(next), *next, value);
        return true;
    }
    // Outside the range the nearest end state applies if it is open-ended; a single state does not
    // extend beyond its own value.
    const gfxState& nearest = next == states.begin() ? states.front() : states.back();
    if (states.size() > 1 && has(nearest, gfxState::kOpenEnded)) {
        applyExactly(function.object, nearest);
        return true;
    }
    return false;
}

void gfxApplyDeck(const gfxFunction& function, gfxAnimationValue value) {
    const auto cards = gfxCardsOf(function);
    // A linear search, so cards may be in any order.
    const auto card = std::ranges::find(cards, value, &gfxDeckCard::value);
    gfxDynamicObject& deck = hmi_dobjs[function.object];

    gfxDamageObject(gfxDynamicRef(function.object));
    // Without a matching card the deck is left with no children.
    deck.firstChild = card != cards.end() ? card->firstChild : kNoIndex;
    deck.childCount = card != cards.end() ? card->childCount : i16{0};
    // Children of a card that was not shown missed earlier transform updates; this brings those of
    // the new card up to date.
    gfxObjectMoved(gfxDynamicRef(function.object));
}
