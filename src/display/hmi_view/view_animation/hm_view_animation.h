// An animation is a passive object with a schedule on the view player's millisecond clock. Any
// thread may start it, stop it and change its settings; the player's thread updates it.
#pragma once

#include "platform/types.h"

#include <atomic>

class cHM_ViewAnimation;

// Hears of an animation's end: in the player's thread, after the frame and outside every lock.
class cHM_ViewAnimationListener {
public:
    virtual void notify() = 0;

protected:
    ~cHM_ViewAnimationListener() = default;

private:
    friend class cHM_ViewPlayer;
    cHM_ViewAnimationListener* mNext = nullptr;
};

namespace view {

enum class Direction : u8 { Forward, Reverse };

struct Timing {
    u64 durationMs = 0;   // of one run
    u64 timeOffsetMs = 0; // from the start to the first run
    i32 repeatCount = 1;
    u64 periodMs = 0; // from the begin of one run to that of the next
};

// The player's play list or a group's children. An animation is in at most one list, and leaving it
// takes it off the schedule.
class AnimationList {
public:
    cHM_ViewAnimation* first() const { return mFirst; }
    bool contains(const cHM_ViewAnimation& animation) const;
    void append(cHM_ViewAnimation& animation);
    void remove(cHM_ViewAnimation& animation);
    void clear();

private:
    cHM_ViewAnimation* mFirst = nullptr;
    cHM_ViewAnimation* mLast = nullptr;
};

} // namespace view

class cHM_ViewAnimation {
public:
    explicit cHM_ViewAnimation(const view::Timing& timing);
    virtual ~cHM_ViewAnimation() = default;

    // Plays the animation from its beginning, even if it is playing already.
    void start(view::Direction direction = view::Direction::Forward, u64 delayMs = 0);

    // Takes it off the schedule where it stands; the listener hears nothing.
    void stop();

    // Stops it only if it is scheduled and has shown nothing yet, and says whether that was so.
    bool cancelIfWaiting();

    virtual void setDuration(u64 durationMs) { mDurationMs = durationMs; }
    void setTimeOffset(u64 timeOffsetMs) { mTimeOffsetMs = timeOffsetMs; }
    void setRepeatCount(i32 repeatCount) { mRepeatCount = repeatCount; }
    void setReverse(bool reverse) { mReverse = reverse; }
    void setListener(cHM_ViewAnimationListener* listener) { mListener = listener; }

    u64 getDuration() const { return mDurationMs; }
    i32 getRepeatCount() const { return mRepeatCount; }
    u64 getEndTime() const;
    u64 getRemainingMs() const;

    // Whether it is in the play list or in a group.
    bool isLinked() const { return mList != nullptr; }
    bool isWaiting() const { return mState == State::Waiting; }
    bool isEnded() const { return mState == State::Ended; }
    cHM_ViewAnimation* next() const { return mNext; }

    // Arms it for a run. Time runs backwards for the children of a reversed group.
    virtual void prepare(bool timeBackward);

    // Shows the animation as it is at `now`. Returns false once it has ended.
    bool update(u64 now);

    virtual void dump(int indent) const;

protected:
    virtual void apply(u64 localTime) = 0;
    bool isEffectivelyReversed() const { return mEffectiveReverse; }

private:
    friend class cHM_ViewPlayer;
    friend class view::AnimationList;

    enum class State : u8 { Waiting, Running, Ended };

    State stateAt(u64 now) const;
    u64 localTimeAt(u64 now) const;

    std::atomic<u64> mDurationMs;
    std::atomic<u64> mTimeOffsetMs;
    std::atomic<i32> mRepeatCount;
    const u64 mPeriodMs;
    std::atomic<u64> mStartTime = 0;
    std::atomic<State> mState = State::Ended;
    std::atomic<bool> mReverse = false;
    std::atomic<cHM_ViewAnimationListener*> mListener = nullptr;
    std::atomic<view::AnimationList*> mList = nullptr;

    // Under the player's list mutex.
    bool mEffectiveReverse = false;
    cHM_ViewAnimation* mNext = nullptr;
    cHM_ViewAnimation* mPrevious = nullptr;
};
