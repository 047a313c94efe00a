// The tree of parts that fade as a whole. A view's alpha is its own opacity scaled by its parent's
// alpha. The logic task shows and hides views; the player's thread recomputes the tree every frame.
#pragma once

#include "display/hmi_view/view_animation/hm_event_animation.h"

namespace view {

inline constexpr i32 kOpaque = 255;

// How a view appears and disappears; by default at once.
struct Fades {
    u64 inMs = cHM_EventAnimation::kJumpMs;
    u64 outMs = cHM_EventAnimation::kJumpMs;
    bool visible = false; // at first
};

inline constexpr Fades kVisible{.visible = true};

} // namespace view

class cHm_BaseView {
public:
    // Becomes the last child of `parent`; the root has none.
    cHm_BaseView(cHm_BaseView* parent, i32 opacity);
    virtual ~cHm_BaseView() = default;

    void addChild(cHm_BaseView& child);

    i32 getOpacity() const { return mOpacity; }
    void setOpacity(i32 opacity);

    // Both return the milliseconds until the fade is over, the delay included.
    virtual u64 show(u64 delayMs = 0) = 0;
    virtual u64 hide(u64 delayMs = 0) = 0;

    // Looks up the names of this view and of all below it.
    virtual void bind();

    void refresh() { propagate(view::kOpaque, false); }

protected:
    virtual void propagate(i32 parentAlpha, bool force);

    // Shows a new alpha wherever this kind of view shows it.
    virtual void alphaChanged(i32 /*oldAlpha*/) {}

    i32 alpha() const { return mAlpha; }
    cHm_BaseView* firstChild() const { return mFirstChild; }
    static cHm_BaseView* siblingAfter(const cHm_BaseView& view) { return view.mNextSibling; }

private:
    void computeAlpha(i32 parentAlpha);

    std::atomic<i32> mOpacity;
    std::atomic<bool> mDirty = true;
    i32 mAlpha = 0;
    cHm_BaseView* mFirstChild = nullptr;
    cHm_BaseView* mNextSibling = nullptr;
};

// A view with any two animations as its fades. One fade waits for the other to finish.
class cHm_GenericView : public cHm_BaseView {
public:
    cHm_GenericView(cHm_BaseView* parent, i32 opacity)
        : cHm_BaseView(parent, opacity), mVisible(opacity > 0) {}

    u64 show(u64 delayMs = 0) override { return fade(true, fadeIn(), fadeOut(), delayMs); }
    u64 hide(u64 delayMs = 0) override { return fade(false, fadeOut(), fadeIn(), delayMs); }
    u64 showIf(bool shown) { return shown ? show() : hide(); }

    // Without a fade.
    void setVisible(bool visible);

private:
    virtual cHM_ViewAnimation& fadeIn() = 0;
    virtual cHM_ViewAnimation& fadeOut() = 0;
    u64 fade(bool visible, cHM_ViewAnimation& wanted, cHM_ViewAnimation& opposite, u64 delayMs);

    std::atomic<bool> mVisible; // changes when a fade is started, not when it ends
};

class cHm_ViewOpacityAnimation : public cHM_EventAnimation {
public:
    cHm_ViewOpacityAnimation(cHm_BaseView& view, i32 begin, i32 end, u64 durationMs)
        : cHM_EventAnimation(begin, end, {.durationMs = durationMs}), mView(view) {}

private:
    void apply(u64 localTime) override { mView.setOpacity(advance(localTime)); }

    cHm_BaseView& mView;
};

// A view that fades linearly.
class cHm_ClassicView : public cHm_GenericView {
public:
    explicit cHm_ClassicView(cHm_BaseView* parent, const view::Fades& fades = {});

    // Both refuse, and return false, while that fade is under way.
    bool setFadeInDuration(u64 durationMs);
    bool setFadeOutDuration(u64 durationMs);

private:
    cHM_ViewAnimation& fadeIn() override { return mFadeIn; }
    cHM_ViewAnimation& fadeOut() override { return mFadeOut; }

    cHm_ViewOpacityAnimation mFadeIn;
    cHm_ViewOpacityAnimation mFadeOut;
};

// A view that shows one of its children at a time.
class cHm_SelectView : public cHm_ClassicView {
public:
    using cHm_ClassicView::cHm_ClassicView;

    // Fades the child in once the others have faded out, and returns the milliseconds until then.
    u64 select(cHm_BaseView& child, u64 delayMs = 0);
};
