// An animation of one integer from a begin to an end value. As with every animation, any thread may
// start one, and the player's thread updates it.
#pragma once

#include "display/hmi_view/view_animation/hm_view_animation.h"
#include "display/hmi_view/view_animation/interpolers.h"

enum class TraceModule : u32;

class cHM_EventAnimation : public cHM_ViewAnimation {
public:
    cHM_EventAnimation(i32 begin, i32 end, const view::Timing& timing,
                       const IInterpoler& interpoler = ILinearInterpoler::mInstance);

    void setBegin(i32 begin) { mBegin = begin; }
    void setEnd(i32 end) { mEnd = end; }
    const IInterpoler& getInterpoler() const { return *mInterpoler; }
    void setInterpoler(const IInterpoler& interpoler) { mInterpoler = &interpoler; }

    // The value last shown.
    i32 getValue() const { return mValue; }
    void resetValue() { mValue = mBegin.load(); }

    // Stops, takes a new course and starts on it.
    void sweep(i32 begin, i32 end, u64 durationMs, u64 delayMs = 0);

    // Sweeps on from the value last shown, in the present duration.
    void sweepTo(i32 end, u64 delayMs = 0);

    void jumpTo(i32 value, u64 delayMs = 0) { sweep(value, value, kJumpMs, delayMs); }

    void dump(int indent) const override;

    // The shortest duration there is.
    static constexpr u64 kJumpMs = 1;

protected:
    i32 interpolate(i32 from, i32 to, u64 localTime) const;

    // Computes and remembers the value for `apply` to show.
    i32 advance(u64 localTime);

    void dumpValues(TraceModule module, const char* className, int indent) const;

private:
    std::atomic<i32> mBegin;
    std::atomic<i32> mEnd;
    std::atomic<i32> mValue;
    std::atomic<const IInterpoler*> mInterpoler;
};
