/*
 * Reads the engine's tables to tell a test what the panel shows. A name becomes an animation
 * index, the links of that index lead to functions, and these to the objects whose parents decide
 * whether they can be seen. Nothing is kept between calls, so an answer holds only for the moment
 * of asking.
 */
#include "tests/support/shown.h"

#include "display/engine/object_tree.h"
#include "display/engine/routing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Widens character by character, so names must be plain ASCII. An unknown name records a failure
// but does not end the test, so callers still have to handle kNoIndex.
gfxAnimationId animationNamed(std::string_view name) {
    const gfxAnimationId id = gfxFindFuncIndex(std::wstring(name.begin(), name.end()).c_str());
    if (id == kNoIndex) {
        ADD_FAILURE() << "the design has no animation named " << name;
    }
    return id;
}

// Opacity is not passed down in the table, so one faded-out parent anywhere up the chain is enough
// to hide the object.
bool isObjectShown(i16 object) {
    for (i16 index = object; index != kNoIndex; index = hmi_dobjs[index].node.parent) {
        if (hmi_dobjs[index].node.opacity == 0) {
            return false;
        }
    }
    return !gfxObjectHidden(gfxDynamicRef(object));
}

std::vector<const gfxFunction*> shownFunctions(std::string_view name) {
    std::vector<const gfxFunction*> functions;
    if (const gfxAnimationId id = animationNamed(name); id != kNoIndex) {
        for (const gfxLink& link : gfxLinksOf(hmi_funcIndex[id])) {
            // The target is an index into hmi_funcs only for this kind of link, so the kind is
            // tested first.
            if (link.kind == gfxLinkKind::Function &&
                isObjectShown(hmi_funcs[link.target].object)) {
                functions.push_back(&hmi_funcs[link.target]);
            }
        }
    }
    return functions;
}

// As it is drawn, so a text that had to be cut comes back cut.
std::wstring textOf(const gfxDynamicObject& field) {
    return hmi_labels[hmi_textios[field.kindIndex].label].text;
}

} // namespace

i32 shownValue(std::string_view name) {
    const gfxAnimationId id = animationNamed(name);
    return id != kNoIndex ? hmi_curValue[id] : 0;
}

bool isShown(std::string_view name) { return !shownFunctions(name).empty(); }

std::wstring shownText(std::string_view name) {
    for (const gfxFunction* function : shownFunctions(name)) {
        // The animation may drive other kinds of object as well; the first text field in view
        // gives the answer.
        if (hmi_dobjs[function->object].kind == gfxObjectKind::TextIo) {
            return textOf(hmi_dobjs[function->object]);
        }
    }
    return {};
}

std::vector<std::wstring> shownTexts() {
    std::vector<std::wstring> texts;
    for (i16 index = 0; index < std::ssize(hmi_dobjs); ++index) {
        if (hmi_dobjs[index].kind == gfxObjectKind::TextIo && isObjectShown(index)) {
            if (std::wstring text = textOf(hmi_dobjs[index]);
                text.find_first_not_of(L' ') != std::wstring::npos) {
                texts.push_back(std::move(text));
            }
        }
    }
    return texts;
}
