/*
 * Passes view alphas and animated points on to the layers of the display controller. Each change
 * is first set on the layer and then handed over by `DrvLayerUpdate`.
 */
#include "display/hmi_view/view_animation/hm_layer_view.h"

#include "display/hmi_view/view_animation/hm_view_player.h"
#include "display/target/driver_layers.h"

using view::kDisplayUnit;

namespace {

constexpr bool kAtNextSync = true;
constexpr bool kAtOnce = false;

} // namespace

void cHm_GfxLayerView::propagate(i32 parentAlpha, bool force) {
    const i32 oldAlpha = alpha();
    cHm_ClassicView::propagate(parentAlpha, force);

    const bool visible = alpha() > 0;
    // While visible, the view compares with the layer's own alpha, because another view may have
    // set it. While hidden, it compares with its previous alpha, so a view that stays at 0 does
    // not switch off a layer it shares.
    const i32 shownAlpha = visible ? DrvLayerGetAlpha(kDisplayUnit, mLayer) : oldAlpha;
    if (alpha() == shownAlpha) {
        return;
    }
    DrvLayerSetVisible(kDisplayUnit, mLayer, visible);
    if (visible) {
        DrvLayerSetAlpha(kDisplayUnit, mLayer, static_cast<u8>(alpha()));
    }
    DrvLayerUpdate(kDisplayUnit, mLayer, kAtNextSync);
}

void cHm_GfxLayerAlphaView::alphaChanged(i32) {
    DrvLayerSetAlphaBlend(kDisplayUnit, mLayer, alpha() > 0);
    DrvLayerUpdate(kDisplayUnit, mLayer, kAtNextSync);
}

void view::LayerMove::setTarget(i32 x, i32 y) {
    const cHM_MutexGuard guard(cHM_ViewPlayer::getInstance().listMutex());
    // With both ends equal there is no way left to travel. The mutex keeps `apply` from reading
    // one old and one new point.
    mFrom = mTo = {static_cast<i16>(x), static_cast<i16>(y)};
}

void view::LayerMove::apply(u64 localTime) {
    place(mLayer, {static_cast<i16>(interpolate(mFrom.x, mTo.x, localTime)),
                   static_cast<i16>(interpolate(mFrom.y, mTo.y, localTime))});
    DrvLayerUpdate(kDisplayUnit, mLayer, kAtOnce);
}

void cHm_DriverLayerCalibration::place(u32 layer, view::LayerPoint point) {
    DrvLayerSetOffset(kDisplayUnit, layer, point.x, point.y);
}

void cHm_DriverLayerTranslation::place(u32 layer, view::LayerPoint point) {
    DrvLayerSetPosition(kDisplayUnit, layer, point.x, point.y);
}
