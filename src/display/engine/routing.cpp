/*
 * Takes a value for an animation, stores it in hmi_curValue and runs the animation's links in
 * order: states, decks, custom values and when-functions. Ids past the end of hmi_funcIndex stand
 * for builtins, and a name is tried as both. When-functions may route further values, so stored
 * values can change between links; their queue is drained once the outermost routing has run its
 * links. The results are gathered into one answer, whether anything changed.
 */
#include "display/engine/routing.h"

#include "display/engine/builtins.h"
#include "display/engine/custom_values.h"
#include "display/engine/damage.h"
#include "display/engine/display.h"
#include "display/engine/name_search.h"
#include "display/engine/object_tree.h"
#include "display/engine/states.h"
#include "display/engine/when_queue.h"

#include <utility>

namespace {

// Remembers the last hit of gfxFindFuncIndex. It is written without a lock, so that function
// belongs to the engine's thread.
gfxAnimationId lastNameFound = kNoIndex;

bool isAnimation(gfxAnimationId id) { return id >= 0 && id < std::ssize(hmi_funcIndex); }

// Compares id and value together, since several animations may drive one object: 7 from animation
// 4 is applied even if 7 from animation 3 came just before.
bool runStates(const gfxFunction& function, gfxAnimationId id, gfxAnimationValue value) {
    gfxDynamicObject& object = hmi_dobjs[function.object];
    if (object.lastStateId == id && object.lastStateValue == value) {
        return false;
    }
    object.lastStateId = id;
    object.lastStateValue = value;
    return gfxApplyState(function, value);
}

// The old bounds are taken before the value is applied, because that may change them and the area
// covered until then needs repainting.
bool passToObject(const gfxFunction& function, gfxAnimationValue value, u32 code) {
    const gfxObjectRef object = gfxDynamicRef(function.object);
    const gfxRect oldBounds = gfxObjectBounds(object);
    if (!gfxApplyCustomToObject(function, value, code)) {
        return false;
    }
    // A hidden object has left nothing on the display to repaint.
    if (!gfxObjectHidden(object)) {
        gfxExtentLayer = gfxLayerOfObject(object);
        gfxAddExtent(oldBounds);
    }
    return true;
}

// The record is updated first, and the object is left alone when the number did not change.
bool runNumber(const gfxFunction& function, gfxCustomRecord& record, gfxAnimationValue value) {
    return gfxApplyCustomNumber(record, value) && passToObject(function, value, record.code);
}

bool runFunction(const gfxFunction& function, gfxAnimationId id, gfxAnimationValue previous) {
    // Read afresh for every link: a when-function may have routed another value meanwhile.
    const gfxAnimationValue value = hmi_curValue[id];
    switch (function.type) {
    case gfxFunctionType::State: return runStates(function, id, value);
    case gfxFunctionType::Deck:
        // Compares with the value before this routing, so a deck that already shows the right card
        // is not rebuilt.
        if (gfxCustomValue(value) == gfxCustomValue(previous)) {
            return false;
        }
        gfxApplyDeck(function, value);
        return true;
    case gfxFunctionType::CustomString:
        // There is no test for an equal value here: text arrives character by character, and the
        // same character twice in a row is two characters.
        gfxApplyCustomString(hmi_custS[function.first], value);
        return passToObject(function, value, hmi_custS[function.first].code);
    case gfxFunctionType::CustomFloat: return runNumber(function, hmi_custF[function.first], value);
    case gfxFunctionType::CustomInt: return runNumber(function, hmi_custI[function.first], value);
    }
    return false;
}

bool runLinks(gfxAnimationId id, gfxAnimationValue value) {
    // The new value is stored before any link runs, so when-functions already see it; the old one
    // is kept for the decks.
    const gfxAnimationValue previous = std::exchange(hmi_curValue[id], value);
    bool changed = false;
    for (const gfxLink& link : gfxLinksOf(hmi_funcIndex[id])) {
        if (link.kind == gfxLinkKind::Function) {
            // Joined with |= so that every link runs, even after one has reported a change.
            changed |= runFunction(hmi_funcs[link.target], id, previous);
        } else if (link.kind == gfxLinkKind::When) {
            changed |= gfxCallWhen(link.target, id);
        }
    }
    return changed;
}

// Inside a when-function the queue is left to the outer routing. The drain has its own variable
// because in `changed || ...` it would be skipped after a change.
bool finishRouting(bool changed) {
    const bool deferredChange = !gfxInWhen && gfxDrainWhenQueue();
    return changed || deferredChange;
}

} // namespace

bool gfxAnimateIndex(gfxAnimationId id, gfxAnimationValue value) {
    if (gfxReportFuncIdPtr != nullptr) {
        gfxReportFuncIdPtr(id, value);
    }
    // With 100 animations, id 103 is builtin 3; gfxLookupAnimation makes ids the same way.
    const auto builtin = static_cast<i32>(id - std::ssize(hmi_funcIndex));
    return finishRouting(isAnimation(id) ? runLinks(id, value) : gfxCallBuiltin(builtin, value));
}

bool gfxAnimateName(const wchar_t* name, gfxAnimationValue value) {
    if (gfxReportFuncPtr != nullptr) {
        gfxReportFuncPtr(name, value);
    }
    bool changed = false;
    if (const gfxAnimationId id = gfxFindFuncIndex(name); id != kNoIndex) {
        // Runs the links directly, not through gfxAnimateIndex, so the id observer is not called
        // for a name.
        changed = runLinks(id, value);
    } else if (gfxInvalidAnimationNamePtr != nullptr && gfxFindBuiltin(name) == kNoIndex) {
        gfxInvalidAnimationNamePtr(name, value);
    }
    // A name may be both an animation and a builtin.
    changed |= gfxCallBuiltinByName(name, value);
    return finishRouting(changed);
}

// The text must not be null. An empty one still routes the closing 0, and characters are cut to 16
// bits.
bool gfxAnimateNameText(const wchar_t* name, const wchar_t* text) {
    bool changed = false;
    for (const wchar_t character : std::wstring_view(text)) {
        changed |= gfxAnimateName(name, static_cast<u16>(character));
    }
    changed |= gfxAnimateName(name, 0);
    return changed;
}

bool gfxRouteIndex(gfxAnimationId id, gfxAnimationValue value) {
    return gfxDisplayIsOpen() && gfxAnimateIndex(id, value);
}

bool gfxRouteName(const wchar_t* name, gfxAnimationValue value) {
    return gfxDisplayIsOpen() && gfxAnimateName(name, value);
}

// Searches without lastNameFound, which keeps it free of shared state. For a name that is both,
// the animation's id is returned.
gfxAnimationId gfxLookupAnimation(const wchar_t* name) {
    if (const gfxAnimationId id = gfxSearchName(hmi_funcIndex, name); id != kNoIndex) {
        return id;
    }
    const i16 builtin = gfxFindBuiltin(name);
    return builtin == kNoIndex ? kNoIndex
                               : static_cast<gfxAnimationId>(std::ssize(hmi_funcIndex) + builtin);
}

gfxAnimationId gfxFindFuncIndex(const wchar_t* name) {
    // Routing a text looks up the same name for each character, and this saves the search. A miss
    // leaves the remembered name in place.
    if (isAnimation(lastNameFound) && std::wcscmp(name, hmi_funcIndex[lastNameFound].name) == 0) {
        return lastNameFound;
    }
    const gfxAnimationId id = gfxSearchName(hmi_funcIndex, name);
    if (id != kNoIndex) {
        lastNameFound = id;
    }
    return id;
}

gfxAnimationValue gfxGetCurValueByName(const wchar_t* name) {
    const gfxAnimationId id = gfxFindFuncIndex(name);
    // An unknown name cannot be told from an animation whose value is 0.
    return id == kNoIndex ? 0 : hmi_curValue[id];
}

const wchar_t* gfxFuncIndexName(gfxAnimationId id) {
    return isAnimation(id) ? hmi_funcIndex[id].name : nullptr;
}
