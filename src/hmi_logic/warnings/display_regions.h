// The insides of the warning display chart: its state, and the regions that have files of their
// own. Logic task only.
#pragma once

#include "hmi_logic/core/timers.h"
#include "hmi_logic/warnings/warning_display_chart.h"

namespace warning_display {

// Measures time in the chart's ticks.
class Counter {
public:
    void restart() {
        mElapsedMs = 0;
        mCounting = true;
    }
    void stop() { mCounting = false; }
    void tick() { mElapsedMs += mCounting ? kWarningTickMs : 0; }

    // True once, which stops it.
    bool expires(u32 ms) {
        const bool due = mCounting && mElapsedMs >= ms;
        mCounting = mCounting && !due;
        return due;
    }

private:
    u32 mElapsedMs = 0;
    bool mCounting = false;
};

enum class PopupView : u8 { Hidden, Interactive, Displayed };

enum class Popups : u8 {
    Idle,    // the warning area is not on the screen
    Empty,   // it is, with nothing pending
    New,     // each new warning gets its chime and two seconds
    Showing, // the pending ones take turns of four seconds
};

struct State {
    u8 WrnIgnMask = 0;
    u8 previousIgnition = 0;
    bool suspended = false;

    PopupView view = PopupView::Hidden;
    Popups popups = Popups::Idle;

    bool paging = false;
    u16 page = 0;

    // The popups and the telltales share the first two, so that they change in step.
    Counter twoSeconds;
    Counter fourSeconds;
    Counter duration;
};

inline State state;

inline void restartTurn() {
    state.twoSeconds.restart();
    state.fourSeconds.restart();
}

void popupArbitration(WarningDisplayEvent event);
void stopPopupArbitration();

void telltalePaging(WarningDisplayEvent event);
void stopTelltalePaging();

} // namespace warning_display
