#include "display/engine/when_queue.h"

#include "display/engine/device/event_hooks.h"
#include "display/engine/display.h"
#include "display/hmi_rt/gfx_error.h"

namespace {

struct gfxWhenQueueEntry {
    i16 whenIndex;
    gfxAnimationId trigger;
};

// One entry stays free, to tell a full ring from an empty one.
constexpr std::size_t kRingSize = 2560;

std::array<gfxWhenQueueEntry, kRingSize> ring;
std::size_t readPosition = 0;
std::size_t writePosition = 0;

std::size_t after(std::size_t position) { return (position + 1) % kRingSize; }

bool run(gfxWhenQueueEntry call) {
    gfxInWhen = true;
    const bool changed = hmi_whenFuncs[call.whenIndex](hmi_curValue[call.trigger]);
    gfxInWhen = false;
    return changed;
}

void keepPolling() {
    if (!gfxInitializingDesign) {
        gfxPollEveryTenth();
    }
}

} // namespace

bool gfxCallWhen(i16 whenIndex, gfxAnimationId trigger) {
    if (whenIndex < 0) {
        return false;
    }
    if (!gfxInWhen) {
        return run({whenIndex, trigger});
    }
    if (after(writePosition) == readPosition) {
        HmiGfxReportError(L"control queue overflow");
        return false;
    }
    ring[writePosition] = {whenIndex, trigger};
    writePosition = after(writePosition);
    keepPolling();
    return false;
}

bool gfxDrainWhenQueue() {
    bool changed = false;
    while (readPosition != writePosition) {
        const gfxWhenQueueEntry call = ring[readPosition];
        readPosition = after(readPosition);
        changed |= run(call);
        keepPolling();
    }
    return changed;
}
