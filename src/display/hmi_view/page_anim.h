// How a page of the left-hand area replaces the one before it.
#pragma once

#include "platform/types.h"

// A slide takes 400 ms. The old content leaves during the first half and the new content, which
// takes effect in the middle, arrives during the second.
enum class tHmiPageAnim : u32 {
    None = 0,       // the page on show is refreshed in place
    Forward = 1,    // horizontal slide into a page
    Back = 2,       // horizontal slide out of it
    Up = 3,         // vertical slide to the previous page
    Down = 4,       // vertical slide to the next page
    ScrollUp = 5,   // as Up, but the content changes at once
    ScrollDown = 6, // as Down, but the content changes at once
    Jump = 7,       // a new page without a slide
};

inline constexpr u64 kSlideMs = 400;
inline constexpr u64 kHalfSlideMs = kSlideMs / 2;

// How long new texts and values wait, so that they appear while the content is out of sight.
constexpr u64 contentDelayMs(tHmiPageAnim transition) {
    switch (transition) {
    case tHmiPageAnim::None:
    case tHmiPageAnim::ScrollUp:
    case tHmiPageAnim::ScrollDown:
    case tHmiPageAnim::Jump: return 0;
    default: return kHalfSlideMs;
    }
}
