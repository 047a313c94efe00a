/*
 * Holds the schedule of an animation and the linked list that the player and groups keep their
 * animations in. `start` hands the animation to the player, whose thread then calls `update` with
 * the clock's time. `update` derives the state and the local time from the schedule, has the
 * subclass show it through `apply`, and reports the end to the listener.
 */
#include "display/hmi_view/view_animation/hm_view_animation.h"

#include "display/hmi_rt/hm_trace_logger.h"
#include "display/hmi_view/view_animation/hm_view_player.h"

#include <algorithm>

namespace view {

bool AnimationList::contains(const cHM_ViewAnimation& animation) const {
    return animation.mList == this;
}

// Appending an animation that is already in this list moves it to the end.
void AnimationList::append(cHM_ViewAnimation& animation) {
    if (AnimationList* other = animation.mList) {
        other->remove(animation);
    }
    animation.mPrevious = mLast;
    (mLast != nullptr ? mLast->mNext : mFirst) = &animation;
    mLast = &animation;
    animation.mList = this;
}

void AnimationList::remove(cHM_ViewAnimation& animation) {
    if (!contains(animation)) {
        return;
    }
    (animation.mPrevious != nullptr ? animation.mPrevious->mNext : mFirst) = animation.mNext;
    (animation.mNext != nullptr ? animation.mNext->mPrevious : mLast) = animation.mPrevious;
    animation.mNext = nullptr;
    animation.mPrevious = nullptr;
    animation.mList = nullptr;
    // This also wipes the start time, so a start time has to be set after the animation is linked,
    // not before.
    animation.mStartTime = 0;
}

void AnimationList::clear() {
    while (mFirst != nullptr) {
        remove(*mFirst);
    }
}

} // namespace view

cHM_ViewAnimation::cHM_ViewAnimation(const view::Timing& timing)
    : mDurationMs(timing.durationMs), mTimeOffsetMs(timing.timeOffsetMs),
      mRepeatCount(timing.repeatCount), mPeriodMs(timing.periodMs) {}

void cHM_ViewAnimation::start(view::Direction direction, u64 delayMs) {
    cHM_ViewPlayer::getInstance().play(*this, direction, delayMs);
}

void cHM_ViewAnimation::stop() { cHM_ViewPlayer::getInstance().unplay(*this); }

bool cHM_ViewAnimation::cancelIfWaiting() {
    // The first test spares unlinked animations the mutex; the player checks again under it.
    return isLinked() && cHM_ViewPlayer::getInstance().unplayIfWaiting(*this);
}

// With start 1000, offset 50, duration 200, three runs and period 300, the end is 1000 + 50 + 200
// + 2 * 300 = 1850.
u64 cHM_ViewAnimation::getEndTime() const {
    return mStartTime + mTimeOffsetMs + mDurationMs +
           static_cast<u64>(mRepeatCount - 1) * mPeriodMs;
}

u64 cHM_ViewAnimation::getRemainingMs() const {
    if (!isLinked()) {
        return 0;
    }
    const u64 endTime = getEndTime();
    // Capping the clock at the end time gives 0 for an overdue animation, where the unsigned
    // subtraction would wrap.
    return endTime - std::min(endTime, cHM_ViewPlayer::getInstance().getTimeMs());
}

void cHM_ViewAnimation::prepare(bool timeBackward) {
    mState = State::Waiting;
    mEffectiveReverse = mReverse != timeBackward;
}

cHM_ViewAnimation::State cHM_ViewAnimation::stateAt(u64 now) const {
    const u64 beginTime = mStartTime + mTimeOffsetMs;
    const u64 endTime = getEndTime();
    // `prepare` made the two flags differ exactly when time runs backwards. The clock then comes
    // down from the end time, so the animation waits above it and has ended at its begin.
    const bool timeBackward = mEffectiveReverse != mReverse;
    if (timeBackward) {
        return now <= beginTime ? State::Ended : now <= endTime ? State::Running : State::Waiting;
    }
    if (now < beginTime) {
        return State::Waiting;
    }
    // The begin itself counts as running even if the duration is 0.
    return now == beginTime || now < endTime ? State::Running : State::Ended;
}

// With begin 1050, length 800 and period 300, time 1400 is 350 ms in and folds to 50 ms into the
// second run. Reversed, it is 800 - 350 = 450, which folds to 150.
u64 cHM_ViewAnimation::localTimeAt(u64 now) const {
    const u64 beginTime = mStartTime + mTimeOffsetMs;
    const u64 length = getEndTime() - beginTime;
    const u64 elapsed = now > beginTime ? std::min(now - beginTime, length) : 0;
    const u64 local = mReverse ? length - elapsed : elapsed;
    const bool folds = now > beginTime && mRepeatCount > 1 && mPeriodMs != 0;
    return folds ? local % mPeriodMs : local;
}

bool cHM_ViewAnimation::update(u64 now) {
    if (isEnded()) {
        return false;
    }
    const State state = stateAt(now);
    // An animation found past its end is still applied once, so a late frame does not skip the
    // final value.
    if (state != State::Waiting) {
        apply(localTimeAt(now));
    }
    mState = state;
    if (cHM_ViewAnimationListener* listener = mListener; listener != nullptr && isEnded()) {
        cHM_ViewPlayer::getInstance().queueNotification(*listener);
    }
    return !isEnded();
}

void cHM_ViewAnimation::dump(int indent) const {
    HM_TRACE_INFO(TraceModule::ViewAnimation, "%*s%s duration=%d, timeoffset=%d, endtime=%d",
                  indent, "", "ViewAnimation", static_cast<int>(mDurationMs),
                  static_cast<int>(mTimeOffsetMs), static_cast<int>(getEndTime()));
}
