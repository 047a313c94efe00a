/*
 * Turns alpha changes into events of the design: a percentage, a fixed state or an on/off flag.
 */
#include "display/hmi_view/view_animation/hm_gfx_view.h"

#include "display/hmi_rt/hm_trace_logger.h"

void view::BoundView::bind() {
    if (!mTarget.lookUp()) {
        HM_TRACE_WARNING(TraceModule::GfxAnimation, "%ls is not found in the design",
                         mTarget.name());
    }
    cHm_ClassicView::bind();
}

void cHm_GfxView::alphaChanged(i32) { send(alpha() * view::kFullPercent / view::kOpaque); }

void cHm_GfxStateView::alphaChanged(i32) {
    if (alpha() > 0) {
        send(mState);
    }
}

void cHm_GfxToggleView::alphaChanged(i32 oldAlpha) {
    const bool on = alpha() >= mThreshold;
    // Only a crossing sends: with threshold 1, going from 0 to 5 sends 1, and from 5 to 9 nothing.
    if (on != (oldAlpha >= mThreshold)) {
        send(on ? 1 : 0);
    }
}
