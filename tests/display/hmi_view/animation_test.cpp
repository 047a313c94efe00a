// The time model, driven by hand, and the curves.
#include "display/hmi_view/view_animation/hm_composite_animation.h"
#include "display/hmi_view/view_animation/hm_event_animation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Runs from 0 to 100.
struct Probe : cHM_EventAnimation {
    // With a range of 0 to 100 the value shown is the percentage of the duration that has passed.
    explicit Probe(const view::Timing& timing) : cHM_EventAnimation(0, 100, timing) {}
    void apply(u64 localTime) override { shown = advance(localTime); }

    std::optional<i32> shown;
};

using Course = std::vector<std::optional<i32>>;
constexpr auto kNothing = std::nullopt;

// Plays the animation at the given times and returns what the probe showed at each. The two differ
// when the probe is a child of a group. The last time must be one at which the animation has
// ended.
Course play(cHM_ViewAnimation& animation, Probe& probe, bool reverse,
            std::initializer_list<u64> times) {
    animation.setReverse(reverse);
    animation.prepare(false);
    Course course;
    for (const u64 now : times) {
        animation.update(now);
        // Emptying the probe makes a step that shows nothing appear as nothing, and not as the
        // value of the step before.
        course.push_back(std::exchange(probe.shown, kNothing));
    }
    EXPECT_TRUE(animation.isEnded());
    return course;
}

TEST(Animation, WaitsRunsAndShowsItsLastValueOnce) {
    Probe probe({.durationMs = 200, .timeOffsetMs = 50});
    // The run lasts from 50 to 250, so 100 gives (100 - 50) / 200, or 25 %. The first update after
    // the end still shows 100, the next one nothing.
    EXPECT_EQ(play(probe, probe, false, {49, 50, 100, 300, 310}),
              (Course{kNothing, 0, 25, 100, kNothing}));
    EXPECT_EQ(play(probe, probe, true, {49, 50, 100, 250, 260}),
              (Course{kNothing, 100, 75, 0, kNothing}));
}

TEST(Animation, RepeatsFoldIntoThePeriod) {
    Probe probe({.durationMs = 100, .repeatCount = 3, .periodMs = 100});
    EXPECT_EQ(probe.getEndTime(), 300U);
    // 130 folds to 30. The end itself, 300, folds to the start of a period and shows 0.
    EXPECT_EQ(play(probe, probe, false, {30, 130, 299, 300}), (Course{30, 30, 99, 0}));
}

TEST(CompositeAnimation, LastsAsLongAsItsLastChild) {
    Probe late({.durationMs = 100, .timeOffsetMs = 300});
    Probe early({.durationMs = 200});
    cHM_CompositeAnimation group;
    group.addAnimation(late);
    group.addAnimation(early);
    // A group takes its duration from its children, here 300 + 100, and not from this call.
    group.setDuration(5);
    EXPECT_EQ(group.getDuration(), 400U);

    group.removeAnimation(late);
    EXPECT_EQ(group.getDuration(), 200U);
    EXPECT_FALSE(group.contains(late));
    group.clear();
    EXPECT_EQ(group.getDuration(), 0U);
    EXPECT_FALSE(early.isLinked());
}

TEST(CompositeAnimation, ReversedItsChildrenRunBackwardsInTheirOwnSlots) {
    Probe middle({.durationMs = 100, .timeOffsetMs = 100});
    Probe whole({.durationMs = 400});
    cHM_CompositeAnimation group;
    group.addAnimation(middle);
    group.addAnimation(whole);
    // Reversed, the group shows at time t what belongs to 400 - t. At 275 that is 125, a quarter
    // into the slot of the child (100 to 200); at 350 it is 50, before the slot, so the child
    // shows its start value.
    EXPECT_EQ(play(group, middle, true, {100, 200, 275, 350, 400}),
              (Course{kNothing, 100, 25, 0, kNothing}));
}

TEST(CompositeAnimation, RepeatedItRearmsItsChildren) {
    Probe child({.durationMs = 100});
    cHM_CompositeAnimation group(0, 2, 200);
    group.addAnimation(child);
    // The second round starts at 200, so 240 shows 40, although the child had already ended at
    // 150.
    EXPECT_EQ(play(group, child, false, {50, 150, 240, 300}), (Course{50, 100, 40, 100}));
}

TEST(Interpolers, TheSineTableFollowsTheSineAllRound) {
    constexpr i32 kOne = 0x10000;
    // Angles and results carry 16 fractional bits. The loop goes in steps of an eighth of a degree
    // from -400 to 400, past a full turn both ways, and allows an error of one unit.
    for (int eighths = -8 * 400; eighths <= 8 * 400; ++eighths) {
        const double exact = std::sin(eighths / 8.0 * std::numbers::pi / 180) * kOne;
        ASSERT_NEAR(HmiSinTabLookup(eighths * (kOne / 8)), exact, 1) << eighths;
    }
    EXPECT_EQ(HmiSinTabLookup(-90 * kOne), -kOne);
}

TEST(Interpolers, EachCurvePassesThroughItsPoints) {
    // Each row holds the values at 0, 100, 200, 300 and 400 of a duration of 400, between 100 and
    // 300. The last two curves swing round the middle, 200, and end where they began.
    const std::pair<const IInterpoler&, std::array<i32, 5>> curves[] = {
        {ILinearInterpoler::mInstance, {100, 150, 200, 250, 300}},
        {IDamper::mInstance, {100, 174, 241, 283, 300}},
        {ISineDamper::mInstance, {100, 129, 200, 270, 300}},
        {ICosineInterpoler::mInstance, {300, 200, 100, 200, 300}},
        {ISineInterpoler::mInstance, {200, 100, 200, 300, 200}},
    };
    for (const auto& [curve, expected] : curves) {
        std::array<i32, 5> actual{};
        for (i32 quarter = 0; quarter <= 4; ++quarter) {
            actual[quarter] = curve.interpolate(100, 300, quarter * 100, 400);
        }
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
