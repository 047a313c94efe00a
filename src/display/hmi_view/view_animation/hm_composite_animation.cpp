/*
 * Plays a group of animations as one, handing its own local time to the children it links
 * together. Its duration is derived from them and worked out again whenever the list changes, so a
 * child's timing should be settled before it is added. Preparing and updating the group reaches
 * the children in list order.
 */
#include "display/hmi_view/view_animation/hm_composite_animation.h"

#include "display/hmi_rt/hm_trace_logger.h"

#include <algorithm>

namespace {

constexpr int kChildIndent = 3;

} // namespace

cHM_CompositeAnimation::cHM_CompositeAnimation(u64 timeOffsetMs, i32 repeatCount, u64 periodMs)
    : cHM_ViewAnimation(
          {.timeOffsetMs = timeOffsetMs, .repeatCount = repeatCount, .periodMs = periodMs}) {}

void cHM_CompositeAnimation::addAnimation(cHM_ViewAnimation& child) {
    if (isLinked() || child.isLinked()) {
        HM_TRACE_ERROR(TraceModule::ViewAnimation, "cHM_CompositeAnimation::%s(this=%p) assert",
                       "addAnimation", static_cast<const void*>(this));
        child.dump(0);
    }
    mChildren.append(child);
    deriveDuration();
}

void cHM_CompositeAnimation::removeAnimation(cHM_ViewAnimation& child) {
    mChildren.remove(child);
    deriveDuration();
}

void cHM_CompositeAnimation::clear() {
    if (isLinked()) {
        dump(0);
    }
    mChildren.clear();
    deriveDuration();
    setTimeOffset(0);
}

// The group lasts until its latest child ends: ends at 200 and 350 ms give 350, and an empty group
// gives 0.
void cHM_CompositeAnimation::deriveDuration() {
    u64 lastEnd = 0;
    for (auto* child = mChildren.first(); child != nullptr; child = child->next()) {
        lastEnd = std::max(lastEnd, child->getEndTime());
    }
    cHM_ViewAnimation::setDuration(lastEnd);
}

void cHM_CompositeAnimation::prepare(bool timeBackward) {
    cHM_ViewAnimation::prepare(timeBackward);
    for (auto* child = mChildren.first(); child != nullptr; child = child->next()) {
        // Children take the group's resulting direction, asked for after the group itself has been
        // prepared.
        child->prepare(isEffectivelyReversed());
    }
}

void cHM_CompositeAnimation::apply(u64 localTime) {
    for (auto* child = mChildren.first(); child != nullptr; child = child->next()) {
        // When the group repeats, an ended child is prepared again so that it can run in a further
        // pass.
        if (child->isEnded() && getRepeatCount() > 1) {
            child->prepare(false);
        }
        child->update(localTime);
    }
}

void cHM_CompositeAnimation::dump(int indent) const {
    HM_TRACE_INFO(TraceModule::ViewAnimation, "%*s%s:%p", indent, "", "CompositeAnimation",
                  static_cast<const void*>(this));
    cHM_ViewAnimation::dump(indent);
    for (const auto* child = mChildren.first(); child != nullptr; child = child->next()) {
        // Nested groups indent further, by 3, 6 and so on.
        child->dump(indent + kChildIndent);
    }
}
