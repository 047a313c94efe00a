// A value animation that sends its value to the design in every frame while it runs. As with every
// animation, any thread may start one, and the player's thread updates it.
#pragma once

#include "display/hmi_view/view_animation/hm_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_animation.h"

class cHM_GfxEventAnimation : public cHM_EventAnimation, public cHM_GfxAnimation {
public:
    cHM_GfxEventAnimation(const wchar_t* name, i32 begin, i32 end, const view::Timing& timing,
                          const IInterpoler& interpoler = ILinearInterpoler::mInstance)
        : cHM_EventAnimation(begin, end, timing, interpoler), cHM_GfxAnimation(name) {}

    void dump(int indent) const override;

private:
    void apply(u64 localTime) override { sendValue(advance(localTime)); }
};

// One that runs once, without a time offset.
class cHM_ConfigurableAnimation : public cHM_GfxEventAnimation {
public:
    cHM_ConfigurableAnimation(const wchar_t* name, i32 begin, i32 end, u64 durationMs,
                              const IInterpoler& interpoler = ILinearInterpoler::mInstance)
        : cHM_GfxEventAnimation(name, begin, end, {.durationMs = durationMs}, interpoler) {}

    void setBeginFromCurrent() { setBegin(getValue()); }
};

namespace view {

using Sweep = cHM_ConfigurableAnimation;

} // namespace view
