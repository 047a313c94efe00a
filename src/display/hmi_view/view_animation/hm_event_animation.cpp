/*
 * Carries one integer from a begin to an end value through an interpoler. `advance` keeps each
 * result in `mValue`, which is where `sweepTo` picks up again. `sweep` takes the animation off the
 * play list before it changes the course, and starts it afterwards.
 */
#include "display/hmi_view/view_animation/hm_event_animation.h"

#include "display/hmi_rt/hm_trace_logger.h"

#include <algorithm>

cHM_EventAnimation::cHM_EventAnimation(i32 begin, i32 end, const view::Timing& timing,
                                       const IInterpoler& interpoler)
    : cHM_ViewAnimation(timing), mBegin(begin), mEnd(end), mValue(begin), mInterpoler(&interpoler) {
}

void cHM_EventAnimation::sweep(i32 begin, i32 end, u64 durationMs, u64 delayMs) {
    stop();
    setBegin(begin);
    setEnd(end);
    setDuration(std::max(durationMs, kJumpMs));
    start(view::Direction::Forward, delayMs);
}

void cHM_EventAnimation::sweepTo(i32 end, u64 delayMs) {
    // Updates run under the mutex that `stop` takes, so the player no longer moves `mValue` when
    // it is read as the new begin.
    stop();
    sweep(getValue(), end, getDuration(), delayMs);
}

i32 cHM_EventAnimation::interpolate(i32 from, i32 to, u64 localTime) const {
    const auto duration = static_cast<i32>(getDuration());
    // Without a duration the end value holds at once, and the interpoler is not given a length of
    // 0.
    return duration > 0
               ? getInterpoler().interpolate(from, to, static_cast<i32>(localTime), duration)
               : to;
}

i32 cHM_EventAnimation::advance(u64 localTime) {
    return mValue = interpolate(mBegin, mEnd, localTime);
}

void cHM_EventAnimation::dumpValues(TraceModule module, const char* className, int indent) const {
    HM_TRACE_INFO(module, "%*s%s:%p (begin=%d, end=%d, value=%d)", indent, "", className,
                  static_cast<const void*>(this), mBegin.load(), mEnd.load(), getValue());
}

void cHM_EventAnimation::dump(int indent) const {
    dumpValues(TraceModule::ValueAnimation, "EventAnimation", indent);
    cHM_ViewAnimation::dump(indent);
}
