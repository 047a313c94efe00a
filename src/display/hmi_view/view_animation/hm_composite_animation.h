// A group of animations that play as one. Each child begins at its own time offset within the group
// and is never started on its own. Children are added and removed while the group is not playing.
// As with every animation, any thread may start one, and the player's thread updates it.
#pragma once

#include "display/hmi_view/view_animation/hm_view_animation.h"

class cHM_CompositeAnimation : public cHM_ViewAnimation {
public:
    explicit cHM_CompositeAnimation(u64 timeOffsetMs = 0, i32 repeatCount = 1, u64 periodMs = 0);

    void addAnimation(cHM_ViewAnimation& child);
    void removeAnimation(cHM_ViewAnimation& child);
    bool contains(const cHM_ViewAnimation& child) const { return mChildren.contains(child); }
    void clear();

    // A group lasts until its last child has ended, whatever it is told.
    void setDuration(u64) override {}

    void prepare(bool timeBackward) override;
    void dump(int indent) const override;

private:
    void apply(u64 localTime) override;
    void deriveDuration();

    view::AnimationList mChildren;
};
