// Views and animations that act on a whole layer of the display controller. As with every view, the
// logic task shows and hides them, and the player's thread updates their alpha.
#pragma once

#include "display/hmi_view/view_animation/hm_base_view.h"

// Fades a layer by its constant alpha, and switches it off at 0. Two views may share a layer: the
// later one in the tree has the last word as long as it is visible.
class cHm_GfxLayerView : public cHm_ClassicView {
public:
    cHm_GfxLayerView(cHm_BaseView* parent, u32 layer, const view::Fades& fades)
        : cHm_ClassicView(parent, fades), mLayer(layer) {}

private:
    void propagate(i32 parentAlpha, bool force) override;

    const u32 mLayer;
};

// Blends a layer by the alpha of its own pixels while the view is visible.
class cHm_GfxLayerAlphaView : public cHm_ClassicView {
public:
    cHm_GfxLayerAlphaView(cHm_BaseView* parent, u32 layer, const view::Fades& fades)
        : cHm_ClassicView(parent, fades), mLayer(layer) {}

private:
    void alphaChanged(i32 oldAlpha) override;

    const u32 mLayer;
};

namespace view {

struct LayerPoint {
    i16 x = 0;
    i16 y = 0;
};

// Moves a layer from one point to another.
class LayerMove : public cHM_EventAnimation {
public:
    explicit LayerMove(u32 layer, LayerPoint from = {}, LayerPoint to = {},
                       const Timing& timing = {.durationMs = kJumpMs},
                       const IInterpoler& interpoler = ILinearInterpoler::mInstance)
        : cHM_EventAnimation(0, 0, timing, interpoler), mLayer(layer), mFrom(from), mTo(to) {}

    // Makes the next play a jump to this point.
    void setTarget(i32 x, i32 y);

private:
    void apply(u64 localTime) override;
    virtual void place(u32 layer, LayerPoint point) = 0;

    const u32 mLayer;
    LayerPoint mFrom; // under the player's list mutex
    LayerPoint mTo;
};

} // namespace view

// Moves the layer's calibration offset.
class cHm_DriverLayerCalibration : public view::LayerMove {
public:
    using LayerMove::LayerMove;

private:
    void place(u32 layer, view::LayerPoint point) override;
};

// Moves the layer's position.
class cHm_DriverLayerTranslation : public view::LayerMove {
public:
    using LayerMove::LayerMove;

private:
    void place(u32 layer, view::LayerPoint point) override;
};
