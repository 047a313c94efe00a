// The transition with which the next list or page of the settings menu is shown. Logic task only.
#pragma once

#include <utility>

#include "display/hmi_view/page_anim.h"

inline tHmiPageAnim enuSettingsAnim = tHmiPageAnim::None;

inline void stg_SetPageAnimation(tHmiPageAnim transition) { enuSettingsAnim = transition; }

namespace settings {

// A transition is used once; what is shown after it is refreshed in place.
inline tHmiPageAnim takeTransition() { return std::exchange(enuSettingsAnim, tHmiPageAnim::None); }

} // namespace settings
