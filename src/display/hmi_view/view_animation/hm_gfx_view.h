// Views whose alpha goes to a named animation of the design. All start at alpha 0 and send only
// changes, so the design must start with them hidden. As with every view, the logic task shows and
// hides them, and the player's thread updates their alpha.
#pragma once

#include "display/hmi_view/view_animation/hm_base_view.h"
#include "display/hmi_view/view_animation/hm_gfx_animation.h"

namespace view {

inline constexpr i32 kFullPercent = 100;

class BoundView : public cHm_ClassicView {
public:
    BoundView(cHm_BaseView* parent, const wchar_t* name, const Fades& fades = {})
        : cHm_ClassicView(parent, fades), mTarget(name) {}

    void bind() override;

protected:
    void send(i32 value) const { mTarget.sendValue(value); }

private:
    cHM_GfxAnimation mTarget;
};

} // namespace view

// Sends its alpha as a percentage.
class cHm_GfxView : public view::BoundView {
public:
    using BoundView::BoundView;

private:
    void alphaChanged(i32 oldAlpha) override;
};

// Sends one fixed state whenever it appears or changes while visible.
class cHm_GfxStateView : public view::BoundView {
public:
    template <typename State>
    cHm_GfxStateView(cHm_BaseView* parent, const wchar_t* name, State state,
                     const view::Fades& fades = {})
        : BoundView(parent, name, fades), mState(static_cast<i32>(state)) {}

private:
    void alphaChanged(i32 oldAlpha) override;

    const i32 mState;
};

// Sends 1 when its alpha reaches the threshold and 0 when it falls below.
class cHm_GfxToggleView : public view::BoundView {
public:
    cHm_GfxToggleView(cHm_BaseView* parent, const wchar_t* name, i32 threshold = 1,
                      const view::Fades& fades = {})
        : BoundView(parent, name, fades), mThreshold(threshold) {}

private:
    void alphaChanged(i32 oldAlpha) override;

    const i32 mThreshold;
};
