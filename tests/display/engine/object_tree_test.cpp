/*
 * Builds small object trees by hand and checks what the engine derives from them: inherited layer
 * and brush, visibility, bounds, lookup by id, clip windows and the list of damaged rectangles. A
 * test first creates its objects, children before the parents that take them, then calls start(),
 * and only then asks the engine or routes values. takeDamage() hands over the rectangles gathered
 * so far, so each check sees only what came after the previous one. Rectangles include both
 * corners.
 */
#include "display/engine/utilities.h"
#include "tests/display/engine/hand_made_design.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ObjectTree = HandMadeDesignTest;
using Clips = HandMadeDesignTest;
using Damage = HandMadeDesignTest;

// 20 pixels wide and 10 high.
constexpr gfxRect kBox{10, 10, 29, 19};

TEST_F(ObjectTree, OutermostLayerAndBrushWin) {
    const gfxObjectRef loose = rectangle(kBox);
    const gfxObjectRef leaf = staticRectangle(kBox);
    // Both ancestors set a layer and a brush, and the outer one's 2 and 0 must win over 3 and 1.
    // Brush 0 is a real choice here, not a missing one.
    const gfxObjectRef inner = group({leaf}, {.layer = 3, .node = {.style = {.brush = 1}}});
    group({group({inner}, {.layer = 2, .node = {.style = {.brush = 0}}})});
    start();
    EXPECT_EQ(gfxLayerOfObject(leaf), 2);
    EXPECT_EQ(gfxInheritedBrush(leaf), 0);
    EXPECT_EQ(gfxLayerOfObject(loose), 0);
}

TEST_F(ObjectTree, OnlyTheShownCardIsVisibleEvenWhenAStaticOneHasTheSameIndex) {
    const gfxObjectRef second = rectangle(kBox);
    const gfxObjectRef first = staticRectangle(kBox);
    // One is dynamic and the other static, so they share an index; a comparison by index alone
    // would take the second card for the shown one.
    ASSERT_EQ(first.index, second.index);
    const gfxObjectRef root = group({deck(L"deck", {first, second})});
    const gfxObjectRef enclosed = rectangle(kBox);
    // An invisible Boundary, unlike an invisible group, does not hide what it encloses.
    group({enclosed}, {.kind = gfxObjectKind::Boundary, .visible = false});
    start();

    EXPECT_FALSE(gfxObjectHidden(first));
    EXPECT_TRUE(gfxObjectHidden(second));
    gfxDamageObject(second);
    EXPECT_THAT(takeDamage(), IsEmpty());
    dynamic(root).visible = false;
    EXPECT_TRUE(gfxObjectHidden(first));
    EXPECT_FALSE(gfxObjectHidden(enclosed));
}

TEST_F(ObjectTree, GroupsHoldTheirChildrenOrShrinkToTheirOrigin) {
    const gfxTransform shift = gfxTranslation(gfxToQ14(100), gfxToQ14(5));
    const gfxObjectRef empty = group({}, {.local = shift});
    // The empty reference is skipped. Shifted by 100 and 5, the rectangles become {110, 15, 129,
    // 24} and {100, 20, 112, 45}, whose union is the expected result.
    const gfxObjectRef full =
        group({rectangle(kBox), {}, staticRectangle({0, 15, 12, 40})}, {.local = shift});
    start();
    EXPECT_EQ(gfxObjectBounds(empty), (gfxRect{100, 5, 100, 5}));
    EXPECT_EQ(gfxObjectBounds(full), (gfxRect{100, 15, 129, 45}));
}

TEST_F(ObjectTree, FindsDynamicObjectsByIdBeforeStaticOnes) {
    staticRectangle(kBox, 7);
    const gfxObjectRef onlyStatic = staticRectangle(kBox, 8);
    const gfxObjectRef both = group({}, {.designId = 7});
    start();
    EXPECT_EQ(gfxFindObjectById(7), both);
    EXPECT_EQ(gfxFindObjectById(8), onlyStatic);
    EXPECT_FALSE(gfxFindObjectById(9).exists());
}

TEST_F(Clips, WindowStartsAtTheCornerOfTheChildren) {
    constexpr gfxClip kWindow{.width = 8, .height = 4};
    constexpr gfxTransform kMirror{.a = -kQ14One, .tx = gfxToQ14(100)};
    constexpr gfxTransform kQuarterTurn{
        .a = 0, .b = kQ14One, .c = -kQ14One, .d = 0, .tx = gfxToQ14(100)};
    const gfxObjectRef turnedChild = rectangle(kBox);
    // The window's corner is the smallest x and y of the children, here 5 and 10, and width 8 then
    // ends at 12. An empty reference among the children puts the corner at the origin, and a clip
    // without children ignores kWindow. The mirror maps x to 100 - x, so 10 to 17 becomes 83 to
    // 90; the quarter turn maps x, y to 100 - y, x.
    const std::pair<gfxObjectRef, gfxRect> cases[] = {
        {clip({rectangle(kBox), rectangle({5, 12, 9, 14})}, kWindow), {5, 10, 12, 13}},
        {clip({{}, rectangle(kBox)}, kWindow), {0, 0, 7, 3}},
        {clip({}, kWindow), {0, 0, 20, 20}},
        {clip({rectangle(kBox)}, kWindow, kMirror), {83, 10, 90, 13}},
        {clip({turnedChild}, kWindow, kQuarterTurn), {87, 10, 90, 17}},
    };
    start();
    for (const auto& [object, bounds] : cases) {
        EXPECT_EQ(gfxObjectBounds(object), bounds);
    }
    // A child's own bounds are not cut by the window.
    EXPECT_EQ(gfxObjectBounds(turnedChild), (gfxRect{81, 10, 90, 29}));
}

TEST_F(Clips, OffsetsScrollTheContentAndAPairedSizeWaitsForItsOtherHalf) {
    const gfxObjectRef content = rectangle(kBox);
    const gfxObjectRef window = clip({content}, {.width = 8, .height = 4});
    number(L"x", window, {.code = gfxClipAttribute::kXOffset});
    number(L"width", window, {.code = gfxClipAttribute::kWidth});
    number(L"height", window, {.code = gfxClipAttribute::kHeight});
    number(L"paired", window, {.code = gfxClipAttribute::kPaired});
    start();

    gfxAnimateName(L"x", 9);
    // Offsets replace each other instead of adding up: the content ends 6 to the left of its
    // place, not 15. The damage of both moves is cut to the window.
    gfxAnimateName(L"x", 6);
    EXPECT_EQ(gfxObjectBounds(content), (gfxRect{4, 10, 23, 19}));
    EXPECT_THAT(takeDamage(), ElementsAre(gfxRect{10, 10, 17, 13}));

    gfxAnimateName(L"paired", 1);
    // Once paired, a width is only held back. The height that follows applies both, giving 3 by 6,
    // and the next height waits for a new width.
    EXPECT_FALSE(gfxAnimateName(L"width", 3));
    EXPECT_TRUE(gfxAnimateName(L"height", 6));
    EXPECT_EQ(gfxObjectBounds(window), (gfxRect{10, 10, 12, 15}));
    EXPECT_FALSE(gfxAnimateName(L"height", 7));
}

TEST_F(Clips, CutTheDamageOfChildrenAndAreDamagedWhenOneDragsThemAlong) {
    const gfxObjectRef corner = rectangle({0, 0, 2, 2});
    const gfxObjectRef large = rectangle({5, 0, 99, 99});
    states(L"move", corner, {{.value = 1, .offsetTransform = shiftedBy(4)}});
    clip({corner, large}, {.width = 20, .height = 10});
    start();
    gfxDamageObject(large);
    EXPECT_THAT(takeDamage(), ElementsAre(gfxRect{5, 0, 19, 9}));
    // The corner moves from x 0 to 4, and the window starts where its leftmost child does, so it
    // moves from 0..19 to 4..23. Both places need redrawing.
    gfxAnimateName(L"move", 1);
    EXPECT_THAT(takeDamage(), ElementsAre(gfxRect{0, 0, 23, 9}));
}

TEST_F(Damage, MergesWithinALayerUntilNothingOverlaps) {
    const auto add = [](i16 layer, gfxRect rect) {
        gfxExtentLayer = layer;
        gfxAddExtent(rect);
    };
    // The first two share column 10 and merge, and the third lies inside the result. The equal
    // rectangle on layer 3 stays apart.
    add(2, {0, 0, 10, 10});
    add(2, {10, 0, 20, 10});
    add(2, {3, 3, 4, 4});
    add(3, {10, 0, 20, 10});
    EXPECT_THAT(takeDamage(), ElementsAre(gfxRect{0, 0, 20, 10}, gfxRect{10, 0, 20, 10}));

    add(2, {20, 0, 22, 2}); // reached only by the union of the others
    add(2, {0, 0, 10, 10});
    add(3, {0, 0, 5, 5});
    add(2, {30, 8, 40, 20});
    add(2, {90, 90, 95, 95});
    // This one touches {0, 0, 10, 10} and {30, 8, 40, 20}. Their union {0, 0, 40, 20} then covers
    // {20, 0, 22, 2}, which none of them overlapped, so merging has to start over after each
    // growth.
    add(2, {10, 9, 30, 10});
    EXPECT_EQ(hmi_extentLayer[1], 3);
    EXPECT_THAT(takeDamage(),
                ElementsAre(gfxRect{0, 0, 40, 20}, gfxRect{0, 0, 5, 5}, gfxRect{90, 90, 95, 95}));
}

TEST_F(Damage, AFullListDropsNewRectanglesButStillMerges) {
    // One rectangle more than the list holds, at every second column so that none can merge. The
    // last is dropped with an error.
    for (i32 count = 0; count <= hmi_extents_max; ++count) {
        const auto x = static_cast<i16>(2 * count);
        gfxAddExtent({x, 0, x, 1});
    }
    // Overlaps the first rectangle in row 1, so it needs no free entry.
    gfxAddExtent({0, 1, 0, 5});
    EXPECT_EQ(hmi_extents_count, hmi_extents_max);
    EXPECT_EQ(hmi_extents[0], (gfxRect{0, 0, 0, 5}));
    EXPECT_THAT(gEngineErrors, ElementsAre(L"exceeded max number of extents"));
}

} // namespace
