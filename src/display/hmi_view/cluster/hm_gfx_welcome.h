// The welcome animation. It tells the logic task, through its queue, when the start-up may go on
// and when the intro has reached its last frame.
#pragma once

#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "platform/os.h"

#include <array>

class cHM_Gfx_Welcome final : public cHM_ViewAnimationListener, public cHM_ConfigurableAnimation {
public:
    cHM_Gfx_Welcome(const wchar_t* name, i32 firstFrame, i32 lastFrame, u64 fullDurationMs);

    void jumpToFirst(u64 delayMs) { jumpTo(mFirstFrame, delayMs); }
    void jumpToLast() { jumpTo(mLastFrame); }

    // Both play on from the frame on show and return how long that takes, without the delay.
    u64 playToFirst(u64 delayMs) { return playTo(mFirstFrame, delayMs); }
    u64 playToLast(u64 delayMs) { return playTo(mLastFrame, delayMs); }

private:
    u64 playTo(i32 frame, u64 delayMs);
    void notify() override;

    const i32 mFirstFrame;
    const i32 mLastFrame;
    const u64 mFrameMs;
    bool mGoSent = false;
};

// What the welcome posts: its type and four zero words. The count word is 0, so a queue that copies
// only what the count gives takes the head, and one that copies the whole message finds it there.
struct WelcomeMessage {
    OsMessageHeader header;
    std::array<u32, 3> zeros{};
};

// Finds the queue that the messages go to.
void HmiLogicQueueLink();
