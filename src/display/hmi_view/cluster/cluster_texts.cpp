/*
 * Passes prepared texts and deck values to the cluster's face through one named forwarder per
 * field. Most setters send at once, but the odometer's three texts belong to one composite that is
 * stopped, filled and restarted as a whole. The show functions switch a view's visibility and
 * leave its text alone. The text layout goes to two receivers, the face and the view player, which
 * use different codes for it.
 */
#include "display/hmi_view/cluster/cluster_texts.h"

#include "display/hmi_view/cluster/cluster_view.h"
#include "display/hmi_view/view_animation/hm_composite_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"
#include "display/hmi_view/view_animation/hm_view_player.h"

namespace {

// The three texts are one read-out and must change in the same frame.
struct Odometer : cHM_CompositeAnimation {
    Odometer() {
        // The members are already constructed when this body runs, so they can be added here, and
        // HmiViewOdometerSet() can still fill each by name.
        addAnimation(mOdometer);
        addAnimation(mOdometerPrefix);
        addAnimation(mOdometerUnits);
    }

    view::Forwarder mOdometer{L"odometer_text"};
    view::Forwarder mOdometerPrefix{L"odometer_prefix_text"};
    view::Forwarder mOdometerUnits{L"odometer_units_text"};
};

Odometer mOdometerComposite;
view::Forwarder mCompass{L"compass_text"};
view::Forwarder mOat{L"oat_text"};
view::Forwarder mOatUnits{L"oat_units_deck"};
view::Forwarder DriveModeGraphicStatus{L"drive_mode_deck"};
view::Forwarder DriveModeTextStatus{L"drive_mode_text_status"};
view::Forwarder DriveModeComfortText{L"drive_mode_comfort_text"};
view::Forwarder DriveModeSportText{L"drive_mode_sport_text"};
view::Forwarder ReadTextLayout{L"ui_justify_mode"};

constexpr u8 kReadByFirstLetter = 0; // so that an Arabic name among Latin texts reads rightly
constexpr u8 kReadRightToLeft = 2;

// A temperature arrives with its padding after the sign, as "- 10"; the sign belongs to the digits.
TemperatureText withPaddingFirst(TemperatureText text) {
    // "-  5" takes two swaps to become "  -5", and "- 10" takes one to become " -10". The size
    // test keeps the look-ahead inside the array, and text without a leading minus and space is
    // left as it is.
    for (std::size_t sign = 0;
         sign + 1 < text.size() && text[sign] == L'-' && text[sign + 1] == L' '; ++sign) {
        std::swap(text[sign], text[sign + 1]);
    }
    return text;
}

} // namespace

void HmiViewOdometerSet(const OdometerText& odometer) {
    // Stopped before the texts are replaced, so that a run still in progress does not mix old and
    // new parts.
    mOdometerComposite.stop();
    mOdometerComposite.mOdometer.setText(odometer.value);
    mOdometerComposite.mOdometerPrefix.setText(odometer.prefix);
    mOdometerComposite.mOdometerUnits.setText(odometer.units);
    mOdometerComposite.start();
}

void HmiViewOdometerClear() { mOdometerComposite.clear(); }

void HmiViewOdometerShow(bool shown) { Cluster_RV2.odometer.showIf(shown); }

void HmiViewOatSet(const OutsideTemperatureText& temperature) {
    mOat.send(withPaddingFirst(temperature.text));
    mOatUnits.send(temperature.units);
}

void HmiViewCompassSet(TextView heading) {
    // The array size of CompassText is passed along because the TextView type does not carry it.
    mCompass.setText(heading, std::tuple_size_v<CompassText>);
    mCompass.start();
}

void HmiViewDriveModeSet(const tDriveModeView& mode) {
    // These four are sent one by one, not joined in a composite as the odometer's texts are.
    DriveModeGraphicStatus.send(mode.graphic);
    DriveModeTextStatus.send(mode.textStatus);
    DriveModeComfortText.send(mode.comfort);
    DriveModeSportText.send(mode.sport);
}

void HmiViewFuelDteShow(bool shown) { Cluster_RV2.distanceToEmpty.showIf(shown); }

void HmiViewTextLayoutSet(TextLayout layout) {
    ReadTextLayout.send(layout);
    // The player has its own codes: LeftToRight, sent to the face as 4, becomes 0 here, and any
    // other layout becomes 2.
    cHM_ViewPlayer::getInstance().setReadTextLayout(
        layout == TextLayout::LeftToRight ? kReadByFirstLetter : kReadRightToLeft);
}
