// Puts tables that a test writes row by row in the place of the linked design's, for the rules that
// the design compiler makes no use of. The display stays closed.
#pragma once

#include "display/engine/damage.h"
#include "display/engine/object_tree.h"
#include "display/engine/routing.h"
#include "tests/display/engine/support/engine_errors.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The test framework finds this by the type of its argument and uses it to print rectangles in
// failure messages.
inline void PrintTo(const gfxRect& r, std::ostream* out) {
    *out << '(' << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << ')';
}

// A test adds its rows from the inside out, children before the group that holds them, and then
// calls start(), which hands the vectors to the engine's tables. Rows must not be added after
// that, since a vector that grows may move and leave the engine with its old memory.
class HandMadeDesignTest : public testing::Test {
protected:
    void TearDown() override {
        for (gfxCustomString& record : mStrings) {
            record.text.release();
        }
    }

    template <typename Row>
    static i16 append(std::vector<Row>& table, const Row& row) {
        // Rows are referred to by 16-bit indices, so a table must not exceed 32768 rows.
        table.push_back(row);
        return static_cast<i16>(table.size() - 1);
    }

    // Goes through the engine's table and so is of use only after start().
    static gfxDynamicObject& dynamic(gfxObjectRef object) { return hmi_dobjs[object.index]; }

    gfxObjectRef rectangle(gfxRect box) {
        const i16 row = append(mRects, {box, true});
        return gfxDynamicRef(
            append(mObjects, {.kind = gfxObjectKind::Rectangle, .kindIndex = row}));
    }

    gfxObjectRef staticRectangle(gfxRect box, u32 designId = 0) {
        // The two static tables grow together, because one index is used for both.
        append(mStatics, {});
        return gfxStaticRef(append(
            mStaticConstants, {.designId = designId, .kindIndex = append(mRects, {box, true})}));
    }

    gfxObjectRef group(const std::vector<gfxObjectRef>& children, gfxDynamicObject row = {}) {
        // The group's index is needed for its children before its row exists. This works because
        // nothing before the final append adds an object.
        const i16 index = static_cast<i16>(mObjects.size());
        // The children of a group lie next to each other, from firstChild on.
        row.firstChild = static_cast<i16>(mChildren.size());
        row.childCount = static_cast<i16>(children.size());
        for (const gfxObjectRef child : children) {
            mChildren.push_back(child);
            // A reference to nothing still takes up a place among the children but has no parent
            // to set.
            if (child.exists()) {
                (child.isDynamic() ? mObjects[child.index].node : mStatics[child.index].node)
                    .parent = index;
            }
        }
        return gfxDynamicRef(append(mObjects, row));
    }

    gfxObjectRef clip(const std::vector<gfxObjectRef>& children, gfxClip window,
                      const gfxTransform& local = {}) {
        return group(
            children,
            {.kind = gfxObjectKind::Clip, .kindIndex = append(mClips, window), .local = local});
    }

    // One card for each child, with the values 0, 1, ...
    gfxObjectRef deck(const std::wstring& name, const std::vector<gfxObjectRef>& cards) {
        // The cards are first added as ordinary children, which gives each of them its parent and
        // its place.
        const gfxObjectRef object = group(cards);
        gfxDynamicObject& row = mObjects[object.index];
        link(name, {static_cast<i16>(mCards.size()), row.childCount, object.index,
                    gfxFunctionType::Deck});
        for (i16 value = 0; value < row.childCount; ++value) {
            // Each card shows one child. Three cards whose first child is at 4 become the values
            // 0, 1 and 2 at the places 4, 5 and 6.
            mCards.push_back({value, static_cast<i16>(row.firstChild + value), 1});
        }
        // From here on only the first card is a child. The count must not be lowered earlier,
        // since the link and the loop still need the number of cards.
        row.childCount = 1;
        return object;
    }

    // The functions of one object must be added one after the other.
    void link(const std::wstring& name, const gfxFunction& function) {
        const i16 row = append(mFunctions, function);
        gfxDynamicObject& object = mObjects[function.object];
        // The old count is subtracted, so the first row stays the same: rows 5 and 6 give 5 - 0
        // and 6 - 1. A row of another object in between would make the result wrong.
        object.firstFunction = static_cast<i16>(row - object.functionCount++);
        mAnimations[name].push_back({gfxLinkKind::Function, row});
    }

    void states(const std::wstring& name, gfxObjectRef object, const std::vector<gfxState>& rows) {
        // The first row is the size of the table before the new states are added to it.
        link(name, {static_cast<i16>(mStates.size()), static_cast<i16>(rows.size()), object.index,
                    gfxFunctionType::State});
        mStates.insert(mStates.end(), rows.begin(), rows.end());
    }

    i16 shiftedBy(i32 x) { return append(mOffsets, {gfxToQ14(x), 0, gfxToQ14(x), 0}); }

    i16 number(const std::wstring& name, gfxObjectRef object, const gfxCustomRecord& record) {
        const i16 row = append(mNumbers, record);
        link(name, {row, 0, object.index, gfxFunctionType::CustomInt});
        return row;
    }

    void when(const std::wstring& name, gfxWhenFunction function) {
        // A name can have links of both kinds, and they keep the order in which they were added.
        mAnimations[name].push_back({gfxLinkKind::When, append(mWhens, function)});
    }

    // Is called once, after all the rows have been added.
    void start() {
        // The map yields the names in sorted order, and that becomes the order of the animation
        // ids. The index keeps pointers to the map's keys, which stay where they are as long as
        // the fixture lives.
        for (const auto& [name, links] : mAnimations) {
            mIndex.push_back(
                {name.c_str(), static_cast<i16>(mLinks.size()), static_cast<i16>(links.size())});
            mLinks.insert(mLinks.end(), links.begin(), links.end());
        }
        // Each animation needs a current value of its own, and the table must have its size before
        // it is bound.
        mValues.resize(mIndex.size());
        bindTables();
        for (i16 index = 0; index < std::ssize(mObjects); ++index) {
            // Only dynamic objects at the top are reported as moved, once the tables are bound.
            if (mObjects[index].node.parent == kNoIndex) {
                gfxObjectMoved(gfxDynamicRef(index));
            }
        }
        // Drops damage from setting up, so that a test sees only what it causes itself.
        hmi_extents_count = 0;
    }

    static std::vector<gfxRect> takeDamage() {
        // The count is read and reset in one step, so the next call returns only newer rectangles.
        return {hmi_extents.begin(), hmi_extents.begin() + std::exchange(hmi_extents_count, 0)};
    }

    std::vector<gfxDynamicObject> mObjects;
    // Starts with one default row, so that index 0 can be used without adding any.
    std::vector<gfxBaseTransform> mBases{{}};
    std::vector<gfxCustomString> mStrings;

private:
    // Tables that the test left empty are bound too, which keeps rows of the linked design from
    // being mixed with its own.
    void bindTables() {
        hmi_dobjs = mObjects;
        hmi_sobjs = mStatics;
        hmi_sobjsc = mStaticConstants;
        hmi_children = mChildren;
        hmi_rects = mRects;
        hmi_clips = mClips;
        hmi_decks = mCards;
        hmi_states = mStates;
        hmi_basetrans = mBases;
        hmi_offtrans = mOffsets;
        hmi_custI = mNumbers;
        hmi_custS = mStrings;
        hmi_funcs = mFunctions;
        hmi_whenFuncs = mWhens;
        hmi_funcIndex = mIndex;
        hmi_funcFIndexs = mLinks;
        hmi_curValue = mValues;
    }

    std::vector<gfxStaticObject> mStatics;
    std::vector<gfxStaticObjectConstants> mStaticConstants;
    std::vector<gfxObjectRef> mChildren;
    std::vector<gfxRectangle> mRects;
    std::vector<gfxClip> mClips;
    std::vector<gfxDeckCard> mCards;
    std::vector<gfxState> mStates;
    std::vector<gfxOffsetTransform> mOffsets;
    std::vector<gfxCustomRecord> mNumbers;
    std::vector<gfxFunction> mFunctions;
    std::vector<gfxWhenFunction> mWhens;
    std::map<std::wstring, std::vector<gfxLink>> mAnimations;
    std::vector<gfxAnimation> mIndex;
    std::vector<gfxLink> mLinks;
    std::vector<gfxAnimationValue> mValues;
};
