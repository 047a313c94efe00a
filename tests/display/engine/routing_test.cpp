/*
 * Checks how a value routed to a name reaches what is linked to it: states, decks, custom numbers
 * and strings, when functions and the engine's builtins. A test builds its objects and links,
 * calls start() and then routes values; the returned flag says whether anything changed, and
 * bounds, node fields or damage show what did. The when functions record the values they see in
 * one shared vector, which makes their order visible.
 */
#include "display/engine/custom_values.h"
#include "tests/display/engine/hand_made_design.h"

namespace {

using testing::ElementsAre;
using Routing = HandMadeDesignTest;

constexpr gfxRect kBox{0, 0, 9, 9};

TEST_F(Routing, StatesApplyOnlyToTheValuesThatTheyCover) {
    const gfxObjectRef box = rectangle(kBox);
    states(L"move", box,
           {{.value = 0},
            {.value = 64, .offsetTransform = shiftedBy(40)},
            {.value = 128, .flags = gfxState::kOpenEnded, .offsetTransform = shiftedBy(100)}});
    states(L"hide", box, {{.value = 1, .flags = gfxState::kHide | gfxState::kOpenEnded}});
    start();

    // Between two states the offset is interpolated: 32 lies halfway from 0 to 64 and gives 20,
    // and 96 gives 70. -1 lies below the first state and is ignored, while 150 keeps the offset of
    // the open-ended last one. "hide" has a single state, which takes only its exact value;
    // applying it resets the offset to 0, so the second 150 is a change again.
    const struct {
        const wchar_t* name;
        i32 value;
        bool changes;
        i16 left;
    } steps[] = {{L"move", 32, true, 20},  {L"move", 32, false, 20},  {L"move", 96, true, 70},
                 {L"move", -1, false, 70}, {L"move", 150, true, 100}, {L"hide", 2, false, 100},
                 {L"hide", 1, true, 0},    {L"move", 150, true, 100}, {L"nothing", 1, false, 100}};
    for (const auto& step : steps) {
        EXPECT_EQ(gfxAnimateName(step.name, step.value), step.changes) << step.value;
        EXPECT_EQ(gfxObjectBounds(box).x0, step.left) << step.value;
    }
    takeDamage();
    gfxAnimateName(L"move", 0);
    // The old place and the new one are damaged separately, as they do not overlap.
    EXPECT_THAT(takeDamage(), ElementsAre(gfxRect{100, 0, 109, 9}, kBox));
}

TEST_F(Routing, OpacityIsBlendedAndOtherAttributesAreTheLowerStates) {
    const gfxObjectRef box = rectangle(kBox);
    mObjects[box.index].node.style.bg = 7;
    states(L"fade", box,
           {{.value = 0, .flags = gfxState::kKeepBg, .style = {.fg = 1, .bg = 2}, .opacity = 0},
            {.value = 100, .style = {.fg = 3}, .opacity = kNoIndex}});
    states(L"long_fade", box, {{.value = 0, .opacity = 0}, {.value = 20000, .opacity = 255}});
    start();
    const gfxObjectNode& node = gfxNodeOf(box);

    gfxAnimateName(L"fade", 50);
    // kNoIndex as an opacity stands for fully opaque, so halfway from 0 gives 127. The foreground
    // comes from the lower state, 1, without blending, and kKeepBg leaves the object's own
    // background of 7.
    EXPECT_EQ(node.opacity, 127);
    EXPECT_EQ(node.style.fg, 1U);
    EXPECT_EQ(node.style.bg, 7U);
    gfxAnimateName(L"long_fade", 10000);
    EXPECT_EQ(node.opacity, 128);
    gfxAnimateName(L"long_fade", 19999);
    // So close to 255 the result counts as opaque and is stored as kNoIndex.
    EXPECT_EQ(node.opacity, kNoIndex);
}

TEST_F(Routing, RotationKeepsTheObjectsSizeAllTheWayRound) {
    const gfxObjectRef pointer = rectangle({0, 0, 100, 1});
    mObjects[pointer.index].base = gfxTranslation(gfxToQ14(200), gfxToQ14(200));
    // The angle is given beside the matrix because blending the matrices alone would fail: halfway
    // between 1 and -1 the factor is 0, and the pointer would shrink to a point.
    const i16 halfTurn = append(mBases, {.a = -kQ14One, .d = -kQ14One, .angle = gfxToQ14(180)});
    states(L"turn", pointer, {{.value = 0}, {.value = 4, .baseTransform = halfTurn}});
    start();

    // Each step turns by 45 degrees around 200, 200. The tip is 100 away, so after the first it is
    // at 200 + 70.7 in both directions, rounded to 271.
    const gfxPoint tips[] = {{300, 200}, {271, 271}, {200, 300}, {129, 271}, {100, 200}};
    for (i32 value = 0; value < std::ssize(tips); ++value) {
        gfxAnimateName(L"turn", value);
        EXPECT_EQ(gfxMatApplyPointRounded(gfxNodeOf(pointer).world, 100, 0), tips[value]) << value;
    }
}

TEST_F(Routing, DecksShowTheCardOfTheValueOrNone) {
    constexpr gfxRect kOther{50, 50, 59, 59};
    const gfxObjectRef second = rectangle(kOther);
    const gfxObjectRef cards = deck(L"deck", {rectangle(kBox), second});
    start();

    // Card 0 is shown from the start, so routing 0 changes nothing.
    EXPECT_FALSE(gfxAnimateName(L"deck", 0));
    EXPECT_TRUE(gfxAnimateName(L"deck", 1));
    EXPECT_THAT(takeDamage(), ElementsAre(kBox, kOther));
    // Only the low 18 bits count, so this is card 1 again.
    EXPECT_FALSE(gfxAnimateName(L"deck", 1 + (1 << 18)));
    EXPECT_FALSE(gfxObjectHidden(second));
    // With no card 9 the deck is left without a child, and only the card that vanishes is damaged.
    EXPECT_TRUE(gfxAnimateName(L"deck", 9));
    EXPECT_EQ(dynamic(cards).childCount, 0);
    EXPECT_THAT(takeDamage(), ElementsAre(kOther));
}

TEST(CustomValues, NumbersFollowTheirFlags) {
    using Record = gfxCustomRecord;
    // Every record starts at 3 with limits 1 and 7. Without flags the limits do not matter, an
    // equal value is not stored again, and 18-bit values are signed, so 262142 becomes -2.
    // kIgnoreOutside accepts the limit 7 itself, and kZeroOutside stores 0 even though that is
    // below the minimum.
    const struct {
        u8 flags;
        i32 routed;
        std::optional<i32> stored;
    } cases[] = {{0, 9, 9},
                 {0, 3, {}},
                 {0, (1 << 18) - 2, -2},
                 {Record::kApplyAlways, 3, 3},
                 {Record::kClamp, 9, 7},
                 {Record::kClamp, -9, 1},
                 {Record::kIgnoreOutside, 9, {}},
                 {Record::kIgnoreOutside, 7, 7},
                 {Record::kZeroOutside, 9, 0}};
    for (const auto& c : cases) {
        Record record{.flags = c.flags, .value = 3, .minimum = 1, .maximum = 7};
        EXPECT_EQ(gfxApplyCustomNumber(record, c.routed), c.stored.has_value()) << c.routed;
        EXPECT_EQ(record.value, c.stored.value_or(3));
        EXPECT_EQ((record.flags & Record::kChanged) != 0, c.stored.has_value());
    }
}

TEST_F(Routing, StringsAreBuiltOneCharacterAtATime) {
    const gfxObjectRef owner = rectangle(kBox);
    mStrings = {{.flags = gfxCustomString::kComplete, .text = L"old"},
                {.flags = gfxCustomString::kLocked, .text = L"locked"},
                {.text = L"[]", .cursor = 1}};
    for (i16 row = 0; row < std::ssize(mStrings); ++row) {
        link(L"text", {row, 0, owner.index, gfxFunctionType::CustomString});
    }
    start();

    gfxAnimateNameText(L"text", L"AB");
    EXPECT_EQ(mStrings[0].text.view(), L"AB");
    EXPECT_EQ(mStrings[1].text.view(), L"locked");
    // Characters go in at the cursor, which stays at 1: A gives [A], then B lands before it.
    EXPECT_EQ(mStrings[2].text.view(), L"[BA]");
    gfxAnimateNameText(L"text", L"C");
    // Neither an empty text nor a number touches a string that is complete.
    gfxAnimateNameText(L"text", L"");
    gfxAnimateName(L"text", -1);
    EXPECT_EQ(mStrings[0].text.view(), L"C");
}

std::vector<gfxAnimationValue> seen;

bool note(gfxAnimationValue value) {
    seen.push_back(value);
    return true;
}

TEST_F(Routing, NestedWhenFunctionsWaitForTheOuterLinksAndSeeTheLatestValue) {
    when(L"outer", [](gfxAnimationValue) {
        gfxAnimateName(L"inner", 10);
        return gfxAnimateName(L"inner", 20);
    });
    when(L"outer", note);
    when(L"inner", note);
    start();
    EXPECT_TRUE(gfxAnimateName(L"outer", 1));
    // The outer link's note runs first, with 1. The two nested calls wait until then and both see
    // 20, the latest value, instead of 10 and 20.
    EXPECT_THAT(seen, ElementsAre(1, 20, 20));
}

TEST_F(Routing, TheWhenQueueDropsWhatItCannotHold) {
    when(L"flood", [](gfxAnimationValue count) {
        for (i32 call = 0; call < count; ++call) {
            gfxAnimateName(L"inner", call);
        }
        return false;
    });
    when(L"inner", note);
    start();
    // Of 2560 nested calls one finds the queue full and is dropped with an error. The ten calls
    // that follow all arrive, so the queue works again after an overflow.
    EXPECT_TRUE(gfxAnimateName(L"flood", 2560));
    EXPECT_EQ(seen.size(), 2559U);
    gfxAnimateName(L"flood", 10);
    EXPECT_EQ(seen.size(), 2569U);
    EXPECT_THAT(gEngineErrors, ElementsAre(L"control queue overflow"));
}

TEST_F(Routing, NamesLeadToAnimationsOrBuiltinsOrBoth) {
    const gfxObjectRef box = group({}, {.designId = 7});
    when(L"gfxSetObj", note);
    when(L"zebra", note);
    start();
    gfxInvalidAnimationNamePtr = [](const wchar_t*, gfxAnimationValue value) { note(-value); };

    EXPECT_EQ(gfxLookupAnimation(L"zebra"), 1);
    // Builtins are numbered after the design's own animations, of which there are two here. The
    // last is 2 + 36, so 2 + 37 is refused below.
    EXPECT_EQ(gfxLookupAnimation(L"gfxUnpop"), 2 + 36);
    EXPECT_EQ(gfxLookupAnimation(L"zebr"), kNoIndex);
    // Reaches both the when function, which notes 7, and the builtin, which selects the object
    // with id 7 for the gfxSetOpacity below.
    gfxAnimateName(L"gfxSetObj", 7);
    gfxAnimateName(L"unknown", 3);
    // A builtin's name does not count as unknown, so the handler is not called and no -4 is noted.
    gfxAnimateName(L"gfxOpenView", 4);
    EXPECT_TRUE(gfxAnimateIndex(gfxLookupAnimation(L"gfxSetOpacity"), 50));
    EXPECT_EQ(gfxNodeOf(box).opacity, 127);
    EXPECT_FALSE(gfxAnimateIndex(-1, 5) || gfxAnimateIndex(2 + 37, 5));
    EXPECT_FALSE(gfxRouteName(L"zebra", 6)) << "the display is closed";
    EXPECT_THAT(seen, ElementsAre(7, -3));
    EXPECT_EQ(gfxGetCurValueByName(L"gfxSetObj"), 7);
}

} // namespace
