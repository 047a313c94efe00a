/*
 * Logs the values under the GfxAnimation module, then the binding, then the underlying value
 * animation.
 */
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"

#include "display/hmi_rt/hm_trace_logger.h"

void cHM_GfxEventAnimation::dump(int indent) const {
    dumpValues(TraceModule::GfxAnimation, "GfxEventAnimation", indent);
    cHM_GfxAnimation::dump(indent);
    cHM_EventAnimation::dump(indent);
}
