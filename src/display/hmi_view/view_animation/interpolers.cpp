#include "display/hmi_view/view_animation/interpolers.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace {

constexpr int kFractionBits = 16;
constexpr i32 kOne = 1 << kFractionBits;
constexpr i32 kQuarterTurn = 90 * kOne;
constexpr i32 kHalfTurn = 180 * kOne;
constexpr i32 kFullTurn = 360 * kOne;

constexpr int kStepsPerDegree = 8;
constexpr i32 kDamperLagMs = 33;

constexpr double sineSeries(double radians) {
    double term = radians;
    double sum = term;
    for (int n = 2; n < 24; n += 2) {
        term *= -radians * radians / (n * (n + 1));
        sum += term;
    }
    return sum;
}

// The first quadrant, up to where the sine can no longer be told from 1: the last step before 90
// degrees.
constexpr auto sintab = [] {
    std::array<u16, 90 * kStepsPerDegree - 1> table{};
    for (std::size_t step = 0; step < table.size(); ++step) {
        const double radians = static_cast<double>(step) / kStepsPerDegree * std::numbers::pi / 180;
        const i32 halves = static_cast<i32>(sineSeries(radians) * kOne * 2);
        table[step] = static_cast<u16>(std::min((halves + 1) / 2, kOne - 1));
    }
    return table;
}();

// The waves run backwards: their angle falls from `degrees` to 0 as the time passes.
i32 remainingAngle(i32 t, i32 duration, i32 degrees) {
    const i64 remaining = (i64{duration} - t) * kOne / duration;
    return static_cast<i32>(remaining * degrees % kFullTurn);
}

i32 wave(i64 from, i64 to, i32 angle) {
    return static_cast<i32>(
        (to + from + (((to - from) * HmiSinTabLookup(angle)) >> kFractionBits)) >> 1);
}

i32 linear(i64 from, i64 to, i32 t, i32 duration) {
    return static_cast<i32>(from + (to - from) * t / duration);
}

} // namespace

i32 HmiSinTabLookup(i32 angle) {
    const i32 inTurn = (angle % kFullTurn + kFullTurn) % kFullTurn;
    const bool negative = inTurn > kHalfTurn;
    const i32 inHalf = negative ? inTurn - kHalfTurn : inTurn;
    const i32 inQuarter = std::min(inHalf, kHalfTurn - inHalf);
    const std::size_t step = inQuarter / (kOne / kStepsPerDegree);
    const i32 magnitude = step < sintab.size() ? sintab[step] : kOne;
    return negative ? -magnitude : magnitude;
}

constinit const ILinearInterpoler ILinearInterpoler::mInstance;
constinit const IDamper IDamper::mInstance;
constinit const ISineDamper ISineDamper::mInstance;
constinit const ICosineInterpoler ICosineInterpoler::mInstance;
constinit const ISineInterpoler ISineInterpoler::mInstance;

i32 ILinearInterpoler::interpolate(i32 from, i32 to, i32 t, i32 duration) const {
    return linear(from, to, t, duration);
}

i32 IDamper::interpolate(i32 from, i32 to, i32 t, i32 duration) const {
    const i32 lagged = t > kDamperLagMs ? t - kDamperLagMs : t;
    return linear(linear(from, to, lagged, duration), to, t, duration);
}

i32 ISineDamper::interpolate(i32 from, i32 to, i32 t, i32 duration) const {
    const i64 middle = (i64{to} + from) >> 1;
    const i64 amplitude = (i64{to} - from) >> 1;
    const i32 sine = HmiSinTabLookup(remainingAngle(t, duration, 180) + kQuarterTurn);
    return static_cast<i32>(middle + ((amplitude * sine) >> kFractionBits));
}

i32 ICosineInterpoler::interpolate(i32 from, i32 to, i32 t, i32 duration) const {
    return wave(from, to, remainingAngle(t, duration, 360) + kQuarterTurn);
}

i32 ISineInterpoler::interpolate(i32 from, i32 to, i32 t, i32 duration) const {
    return wave(from, to, remainingAngle(t, duration, 360));
}
