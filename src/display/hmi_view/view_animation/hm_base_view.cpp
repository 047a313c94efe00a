/*
 * Runs the fades of a view tree and works out the alpha of its parts. Showing or hiding a view
 * starts an animation that sets its opacity and marks it dirty; the next refresh from the root
 * passes alphas down and reports those that changed. The opacity and the dirty flag are atomic
 * because two threads use them.
 */
#include "display/hmi_view/view_animation/hm_base_view.h"

#include <algorithm>
#include <utility>

namespace {

bool setFadeDuration(cHM_ViewAnimation& fade, u64 durationMs) {
    // A fade that is linked but still waiting may take a new duration; one already running may
    // not.
    if (fade.isLinked() && !fade.isWaiting()) {
        return false;
    }
    fade.setDuration(durationMs);
    return true;
}

} // namespace

cHm_BaseView::cHm_BaseView(cHm_BaseView* parent, i32 opacity) : mOpacity(opacity) {
    if (parent != nullptr) {
        parent->addChild(*this);
    }
}

void cHm_BaseView::addChild(cHm_BaseView& child) {
    cHm_BaseView** link = &mFirstChild;
    while (*link != nullptr) {
        link = &(*link)->mNextSibling;
    }
    *link = &child;
}

void cHm_BaseView::setOpacity(i32 opacity) {
    mOpacity = opacity;
    // The flag is set after the opacity, and propagate() clears it before reading the opacity, so
    // a change that comes in between is picked up in the next frame at the latest.
    mDirty = true;
}

void cHm_BaseView::bind() {
    for (cHm_BaseView* child = mFirstChild; child != nullptr; child = child->mNextSibling) {
        child->bind();
    }
}

void cHm_BaseView::propagate(i32 parentAlpha, bool force) {
    const bool recompute = force || mDirty;
    if (recompute) {
        mDirty = false;
        computeAlpha(parentAlpha);
    }
    for (cHm_BaseView* child = mFirstChild; child != nullptr; child = child->mNextSibling) {
        // A recomputed parent forces its whole subtree, as the children's own flags don't tell
        // them that the alpha above has changed.
        child->propagate(mAlpha, recompute);
    }
}

void cHm_BaseView::computeAlpha(i32 parentAlpha) {
    // Half of half: 128 * 128 / 255 gives 64.
    const i32 oldAlpha = std::exchange(mAlpha, mOpacity * parentAlpha / view::kOpaque);
    if (mAlpha != oldAlpha) {
        alphaChanged(oldAlpha);
    }
}

u64 cHm_GenericView::fade(bool visible, cHM_ViewAnimation& wanted, cHM_ViewAnimation& opposite,
                          u64 delayMs) {
    // If the opposite fade hasn't begun, cancelling it is enough, for the view still looks as
    // wanted.
    if (opposite.cancelIfWaiting()) {
        mVisible = visible;
    } else if (mVisible.exchange(visible) != visible) {
        // With a delay of 50 ms and 200 ms left of the opposite fade, this one starts after 200.
        wanted.start(view::Direction::Forward, std::max(delayMs, opposite.getRemainingMs()));
    }
    return wanted.getRemainingMs();
}

void cHm_GenericView::setVisible(bool visible) {
    // Both fades stop first, or one under way would overwrite the opacity set below.
    fadeIn().stop();
    fadeOut().stop();
    mVisible = visible;
    setOpacity(visible ? view::kOpaque : 0);
}

cHm_ClassicView::cHm_ClassicView(cHm_BaseView* parent, const view::Fades& fades)
    : cHm_GenericView(parent, fades.visible ? view::kOpaque : 0),
      mFadeIn(*this, 0, view::kOpaque, fades.inMs), mFadeOut(*this, view::kOpaque, 0, fades.outMs) {
}

bool cHm_ClassicView::setFadeInDuration(u64 durationMs) {
    return setFadeDuration(mFadeIn, durationMs);
}

bool cHm_ClassicView::setFadeOutDuration(u64 durationMs) {
    return setFadeDuration(mFadeOut, durationMs);
}

u64 cHm_SelectView::select(cHm_BaseView& child, u64 delayMs) {
    // The child is looked up before anything is hidden, so a view that isn't a child changes
    // nothing and gives 0.
    const cHm_BaseView* found = firstChild();
    while (found != nullptr && found != &child) {
        found = siblingAfter(*found);
    }
    if (found == nullptr) {
        return 0;
    }
    u64 othersGoneMs = delayMs;
    for (cHm_BaseView* other = firstChild(); other != nullptr; other = siblingAfter(*other)) {
        if (other != &child) {
            othersGoneMs = std::max(othersGoneMs, other->hide(delayMs));
        }
    }
    return child.show(othersGoneMs);
}
