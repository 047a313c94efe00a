/*
 * Plays the welcome frames in either direction and posts a message to the logic queue when an end
 * frame is reached. The queue must be linked before the first animation runs, or its message has
 * nowhere to go.
 */
#include "display/hmi_view/cluster/hm_gfx_welcome.h"

#include "platform/logic_queue_name.h"
#include "platform/os.h"

#include <cstdlib>
#include <utility>

namespace {

std::atomic<OsId> HmiLogicQID = kOsInvalidId;

void post(HmiLogicMessageType type) {
    const WelcomeMessage message{.header = {.type = static_cast<u32>(type), .wordCount = 0}};
    os_message_queue_send(HmiLogicQID, &message);
}

} // namespace

void HmiLogicQueueLink() { HmiLogicQID = os_message_queue_link(kHmiLogicQueueName); }

cHM_Gfx_Welcome::cHM_Gfx_Welcome(const wchar_t* name, i32 firstFrame, i32 lastFrame,
                                 u64 fullDurationMs)
    : cHM_ConfigurableAnimation(name, firstFrame, lastFrame, fullDurationMs),
      mFirstFrame(firstFrame), mLastFrame(lastFrame), mFrameMs(fullDurationMs / lastFrame) {
    setListener(this);
}

u64 cHM_Gfx_Welcome::playTo(i32 frame, u64 delayMs) {
    stop();
    // The extra frame keeps the duration above zero even when the target is already on show.
    const u64 durationMs = (std::abs(frame - getValue()) + 1) * mFrameMs;
    sweep(getValue(), frame, durationMs, delayMs);
    return durationMs;
}

void cHM_Gfx_Welcome::notify() {
    if (getValue() == mLastFrame) {
        post(HmiLogicMessageType::WelcomeMark);
    }
    // The go is posted once only, while the mark above is posted at each arrival on the last
    // frame.
    if (getValue() == mFirstFrame && !std::exchange(mGoSent, true)) {
        post(HmiLogicMessageType::StartupGo);
    }
}
