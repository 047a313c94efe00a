// The welcome animation. Its frame number drives states, so it needs no picture for each frame:
// the pointers sweep up and draw the rings behind them, and the scales appear as they fall back.
// It is also played backwards, and frame 0 is blank.
#include "design/face/dial.h"
#include "design/face/face.h"
#include "design/theme.h"

#include <cmath>
#include <numbers>

namespace design {
namespace {

constexpr const char* kFrame = "startup_sequence_deck";

constexpr int kSweepStart = 8;
constexpr int kSweepTop = 34;
constexpr int kSweepEnd = 58;
constexpr int kRingSegments = 30;
constexpr double kSegmentAngle = 2 * kScaleEnd / kRingSegments;

// Gentle at both ends of each way.
double sweepAngle(int frame) {
    const double way = frame <= kSweepTop
                           ? static_cast<double>(frame - kSweepStart) / (kSweepTop - kSweepStart)
                           : static_cast<double>(kSweepEnd - frame) / (kSweepEnd - kSweepTop);
    return -kScaleEnd * std::cos(way * std::numbers::pi);
}

Group fadingIn(Group group, int firstFrame, int lastFrame) {
    return group.states(kFrame, {{.value = firstFrame, .opacity = 0}, {.value = lastFrame}});
}

void growingRing(Group building, const Dial& dial) {
    constexpr double kOverlap = 0.3;
    Drawing segment("ring_segment", Box{-19, -layout::kDialRadius - 1, 38, 8});
    segment.arc(kHub, kRingRadius, -kSegmentAngle / 2 - kOverlap, kSegmentAngle / 2 + kOverlap,
                stroked(theme::kAccent, kRingWidth, Cap::Flat));
    int frame = kSweepStart;
    for (int index = 0; index < kRingSegments; ++index) {
        const double angle = -kScaleEnd + (index + 0.5) * kSegmentAngle;
        while (sweepAngle(frame) < angle) {
            ++frame;
        }
        fadingIn(building, frame - 1, frame + 1)
            .rotated(dial.centre, angle)
            .at(dial.centre)
            .picture(segment);
    }
}

void sweepingPointer(Group building, const Dial& dial) {
    std::vector<Key> sweep;
    for (int frame = kSweepStart; frame <= kSweepEnd; ++frame) {
        sweep.push_back({.value = frame, .angle = sweepAngle(frame)});
    }
    const Group pointer = fadingIn(building, kWelcomeFirstFrame + 1, kSweepStart);
    dialPointer(pointer.states(kFrame, sweep, {.pivot = dial.centre}), dial, DialLayout::Plain);
    dialHub(pointer, dial);
}

} // namespace

void welcomeDial(Group layer, const Dial& dial) {
    std::vector<int> between;
    for (int frame = kWelcomeFirstFrame + 1; frame < kWelcomeLastFrame; ++frame) {
        between.push_back(frame);
    }
    const Deck frames = layer.deck(kFrame);
    const Group building = frames.cardFor(between);
    building.picture(dialFace(), dial.centre);
    growingRing(building, dial);
    fadingIn(building, kSweepTop - 8, kSweepEnd - 8)
        .picture(dialScale(dial, DialLayout::Plain), dial.centre);
    sweepingPointer(building, dial);

    // On the way back the gauge goes before the last frame does; the dial must not blink empty.
    const Group built = frames.card(kWelcomeLastFrame);
    built.picture(dialPlate(), dial.centre);
    const Group standIn = built.deck(std::string(dial.name) + "_gauge_opacity").card(0);
    standIn.picture(dialScale(dial, DialLayout::Plain), dial.centre);
    dialPointer(standIn.rotated(dial.centre, -kScaleEnd), dial, DialLayout::Plain);
    dialHub(standIn, dial);
}

void welcomeEmblem(Group layer) {
    constexpr int kSize = 150;
    constexpr Point kCentre{layout::kInfotainmentArea.centre().x, layout::kTachometerCentre.y};
    Drawing emblem("emblem", kSize, kSize);
    emblem.symbol("emblem", emblem.area(), theme::kAccent).storeAsPng();
    layer
        .states(kFrame, {{.value = 4, .y = 12, .opacity = 0},
                         {.value = 22},
                         {.value = 46},
                         {.value = kSweepEnd, .opacity = 0}})
        .picture(emblem, kCentre);
}

} // namespace design
