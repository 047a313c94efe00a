/*
 * Fills the info tray with either turn guidance or a compass rose. Both pages bring up the tray
 * through one helper, in navigation mode and without a headline, and then send their own values to
 * the engine objects. The rose keeps its angle between calls, so a new heading turns it from where
 * it stands.
 */
#include "display/hmi_view/screens/navigation_view.h"

#include <cstdlib>

#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

constexpr i32 kBarSteps = 255;
constexpr i32 kHalfTurn = kCompassTurn / 2;
constexpr u64 kWholeTurnMs = 2500;

struct {
    view::Forwarder icon{L"navigation_icons_deck"};
    view::Forwarder street{L"navigation_street_text"};
    view::Forwarder distance{L"navigation_distance_value_text"};
    view::Forwarder units{L"navigation_distance_units_text"};
    view::Forwarder status{L"navigation_distance_status"};
    view::Forwarder barHeight{L"navigation_distance_bar_height"};
    view::Forwarder barShown{L"navigation_distance_bar_visible"};
} guidance;

view::Sweep rose{L"compass", 0, kCompassTurn, kWholeTurnMs, ISineDamper::mInstance};
view::Forwarder lettering{L"compass_deck"};

void showFrame(InfoContent content, const tInfoPageHeader& header, TextView bottom) {
    HmiViewInfoTrayShowPage({.content = content,
                             .mode = InfotainmentMode::Navigation,
                             .header = header,
                             .headlineShown = false,
                             .bottom = bottom});
}

// The short way round, at a tenth of a degree a millisecond.
void turnRose(i32 target, bool animated) {
    rose.stop();
    // A turn across north runs through negative angles, so the value is first brought back into
    // the range from 0 to just below a whole turn.
    i32 begin = (rose.getValue() + kCompassTurn) % kCompassTurn;
    i32 end = target;
    // Shifts one end by a whole turn if the direct way is longer than half a turn. From seven
    // eighths of a turn to 0, begin becomes minus one eighth and the rose moves an eighth
    // forwards; the opposite way, end becomes minus one eighth.
    if (begin > end + kHalfTurn) {
        begin -= kCompassTurn;
    } else if (end > begin + kHalfTurn) {
        end -= kCompassTurn;
    }
    rose.sweep(begin, end, view::Sweep::kJumpMs + (animated ? std::abs(end - begin) : 0));
}

} // namespace

void HmiViewNavigationShow(const tNavPage& page) {
    showFrame(InfoContent::Guidance, page.header, page.bottom);
    guidance.icon.send(page.icon);
    guidance.street.send(page.street);
    guidance.distance.send(page.distance);
    guidance.units.send(page.units);
    guidance.status.send(withColourOffset(RowStatus::Normal));
    // Steps count against the height: 0 steps give kDistanceBarFull and 255 give 0. Multiplying
    // before dividing matters, as the integer quotient alone would be 0 from the first step on.
    guidance.barHeight.send((kBarSteps - page.barSteps) * kDistanceBarFull / kBarSteps);
    guidance.barShown.send(page.barShown);
}

void HmiViewCompassPageShow(const tCompassPage& page) {
    // Asked before showFrame switches the tray to the compass. A rose that has just come up goes
    // to its heading without the slow turn.
    const bool alreadyShown = HmiViewInfoTrayContentGet() == InfoContent::Compass;
    showFrame(InfoContent::Compass, page.header, {});
    // Without a heading the rose rests at 0. This case also keeps the unsigned `heading - 1` below
    // from wrapping round.
    if (page.heading == 0) {
        rose.jumpTo(0);
        lettering.send(CompassLettering::NoHeading);
    } else {
        turnRose(static_cast<i32>((page.heading - 1) * kCompassTurn / kCompassHeadings),
                 alreadyShown);
        lettering.send(page.lettering);
    }
}
