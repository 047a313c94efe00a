/*
 * Throttles polling with one static count that a poll sets back to 0.
 */
#include "display/engine/device/event_hooks.h"

#include "display/engine/display.h"

void gfxPollEveryTenth() {
    constexpr int kCallsBetweenPolls = 10;
    static int calls = 0;
    if (calls++ >= kCallsBetweenPolls) {
        calls = 0;
        gfxPollEvents();
    }
}
