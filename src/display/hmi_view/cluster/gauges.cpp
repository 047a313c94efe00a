/*
 * Passes gauge readings on to named properties of the design, most of them directly through
 * forwarders. The fuel bar takes two inputs, the level and the colour state, so the last level is
 * kept and either input can trigger a repaint. The engine temperature is animated instead: its
 * first reading jumps into place and later ones sweep. Layer shifts set a target and then start
 * the move.
 */
#include "display/hmi_view/cluster/gauges.h"

#include "display/hmi_view/screens/reconfigurable_telltales.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"
#include "display/hmi_view/view_animation/hm_layer_view.h"

#include <algorithm>
#include <utility>

namespace {

view::Forwarder mSpeedometer{L"speedometer_gauge"};
view::Forwarder mTachometer{L"tachometer_gauge"};
view::Forwarder mRedlineDeck{L"redline_deck"};
view::Forwarder mSecondaryScaleDeck{L"secondary_scale_deck"};

view::Forwarder mFuelLevel{L"fuel_gauge_full_scale"};
view::Forwarder mFuelPointer{L"fuel_gauge_pointer_opacity"};
view::Forwarder mFuelClip{L"fuel_gauge_clip_width"};
view::Forwarder mFuelColor{L"fuel_color_characteristics"};
view::Forwarder mFuelBottomScale{L"fuel_bottom_scale_text"};
view::Forwarder mFuelTopScale{L"fuel_top_scale_text"};

view::Sweep mEngineTemperature{L"temp_gauge_full_scale", 0, kEngineTempFullScale,
                               view::Sweep::kJumpMs};
view::Forwarder mTempPointer{L"temp_gauge_pointer_opacity"};
view::Forwarder mEngTempBottomScale{L"eng_temp_bottom_scale_text"};
view::Forwarder mEngTempTopScale{L"eng_temp_top_scale_text"};
view::Forwarder mEngTempIconDeck{L"eng_temp_icon_deck"};

// Bound with the rest, though nothing moves them.
view::Forwarder mFuelDeck{L"fuel_deck"};
view::Forwarder mEngineTempDeck{L"temp_deck"};
view::Forwarder mRedlinePositionX{L"redline_offset_x"};
view::Forwarder mRedlinePositionY{L"redline_offset_y"};

cHm_DriverLayerCalibration mTachometerLayerPosition{kTachometerLayer};
cHm_DriverLayerCalibration mInfotainmentLayerPosition{kInfotainmentLayer};
cHm_DriverLayerCalibration mSpeedometerLayerPosition{kSpeedometerLayer};

// Kept so that a change of colour alone can redraw the bar without a new reading.
u32 fuelLevel = 0;
bool firstTemperature = true;

// Where the fuel bar ends at every tenth level, measured from a point ahead of the bar.
constexpr u32 kLevelsPerEntry = 10;
constexpr u32 kFuelBarStart = 20;
constexpr auto kFuelBarEnds = std::to_array<u8>({
    0,   0,   0,   0,   20,  24,  27,  29,  32,  35,  38,  40,  43,  46,  49,  52,  55,
    57,  60,  63,  66,  69,  72,  75,  78,  81,  84,  86,  90,  93,  95,  99,  102, 105,
    108, 111, 114, 117, 120, 123, 126, 129, 132, 135, 138, 141, 144, 146, 150, 153, 156,
    158, 161, 164, 167, 170, 172, 175, 177, 180, 183, 185, 189, 192, 192, 192,
});

u32 fuelClipWidth(u32 level) {
    const u32 entry = level / kLevelsPerEntry;
    // The table has 66 entries, so levels from 660 up count as full.
    if (entry >= kFuelBarEnds.size()) {
        return kFuelClipFull;
    }
    // Entry 0 must leave here, as it would divide by zero below; the other zero entries would make
    // the unsigned subtraction wrap.
    if (kFuelBarEnds[entry] == 0) {
        return 0;
    }
    // Scales the entry in proportion to the level, which fills the gaps between tenths: level 45
    // uses entry 4, so 20 * 45 / 40 gives 22, and less 20 leaves a width of 2.
    return kFuelBarEnds[entry] * level / (entry * kLevelsPerEntry) - kFuelBarStart;
}

void showPointer(view::Forwarder& opacity, GaugePointer pointer) {
    // Unchanged, or a value beyond it, sends nothing, so the pointer keeps its last opacity.
    if (pointer < GaugePointer::Unchanged) {
        opacity.send(pointer);
    }
}

void shift(cHm_DriverLayerCalibration& layer, i32 x, i32 y) {
    layer.setTarget(x, y);
    layer.start();
}

} // namespace

void HmiViewSpeedometerSet(u32 value) { mSpeedometer.send(value); }

void HmiViewTachometerSet(u32 value) { mTachometer.send(value); }

void HmiViewSecondaryScaleSet(SecondaryScale scale) { mSecondaryScaleDeck.send(scale); }

void HmiViewRedlineSet(Redline redline) { mRedlineDeck.send(redline); }

void HmiViewFuelGaugeSet(const tGaugeValue& fuel) {
    const bool numbers = fuel.scale == GaugeScale::Numbers;
    fuelLevel = fuel.value;
    mFuelLevel.send(fuel.value);
    showPointer(mFuelPointer, fuel.pointer);
    mFuelBottomScale.send(numbers ? L"0" : L"E");
    mFuelTopScale.send(numbers ? L"1" : L"F");
    // Reads fuelLevel, so it must follow the assignment above.
    HmiViewFuelColourUpdate();
}

void HmiViewFuelColourUpdate() {
    const FuelColour colour = std::min(HmiViewFuelColourStateGet(), FuelColour::VeryLow);
    mFuelColor.send(colour);
    // Only ByLevel cuts the bar to the level; the other colours leave the clip fully open.
    mFuelClip.send(colour == FuelColour::ByLevel ? fuelClipWidth(fuelLevel) : kFuelClipFull);
}

void HmiViewEngineTempSet(const tGaugeValue& temperature) {
    // Leaves before the pointer, the scale or the first-reading flag is touched, so a rejected
    // value does not use up the initial jump.
    if (temperature.value > kEngineTempFullScale) {
        return;
    }
    showPointer(mTempPointer, temperature.pointer);
    if (std::exchange(firstTemperature, false)) {
        mEngineTemperature.jumpTo(temperature.value);
    } else {
        mEngineTemperature.sweepTo(temperature.value);
    }
    const bool numbers = temperature.scale == GaugeScale::Numbers;
    mEngTempBottomScale.send(numbers ? L"60" : L"C");
    mEngTempTopScale.send(numbers ? L"120" : L"H");
    mEngTempIconDeck.send(numbers);
}

void HmiViewGaugeLayerPositionSet(i32 x, i32 y) {
    shift(mTachometerLayerPosition, x, y);
    shift(mInfotainmentLayerPosition, x, y);
}

void HmiViewSpeedoLayerPositionSet(i32 x, i32 y) { shift(mSpeedometerLayerPosition, x, y); }
