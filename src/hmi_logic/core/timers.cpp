/*
 * Keeps OS timer handles indexed by slot and software timeouts indexed by id. HmiTimersCreate
 * fills the handles, and a start then arms the slot's OS timer with the event bit that belongs to
 * it. A timeout has no OS timer of its own: it is a counter that HmiTimeoutTick lowers, so its
 * length holds only if that is called every kTimeoutTickMs.
 */
#include "hmi_logic/core/timers.h"

#include <array>
#include <cstddef>

#include "hmi_logic/core/system_chart.h"
#include "platform/os.h"

namespace {

constexpr std::size_t kTimerSlotCount = 10;
constexpr std::size_t kTimeoutCount = 27;
constexpr u32 kMsPerSecond = 1000;

// A counter at 0 is ambiguous, so running tells a timeout that is due from one that is idle.
struct Timeout {
    u32 remainingTicks = 0;
    bool running = false;
};

std::array<OsId, kTimerSlotCount> HmiTimerHandles{};
std::array<Timeout, kTimeoutCount> HmiTimeoutTable{};

OsId handleOf(HmiTimerSlot slot) {
    const auto index = static_cast<std::size_t>(slot);
    return index < HmiTimerHandles.size() ? HmiTimerHandles[index] : kOsInvalidId;
}

// Rounds down: 55 ms at 100 ticks per second gives 5. The product is formed first and has to fit
// in u32.
u32 osTicks(u32 ms) { return ms * os_get_system_tick_frequency() / kMsPerSecond; }

void setTimeout(HmiTimeoutId id, Timeout timeout) {
    const auto index = static_cast<std::size_t>(id);
    if (index < HmiTimeoutTable.size()) {
        HmiTimeoutTable[index] = timeout;
    }
}

} // namespace

void HmiTimersCreate(OsId ownerTask) {
    for (OsId& handle : HmiTimerHandles) {
        handle = os_timer_create(ownerTask);
    }
}

void HmiTimerStartPeriodic(HmiTimerSlot slot, u32 ms) {
    if (const OsId handle = handleOf(slot); handle != kOsInvalidId) {
        os_timer_start_periodic(handle, osTicks(ms), timerEventBit(slot));
    }
}

void HmiTimerStartOneShot(HmiTimerSlot slot, u32 ms) {
    if (const OsId handle = handleOf(slot); handle != kOsInvalidId) {
        os_timer_start_one_shot(handle, osTicks(ms), timerEventBit(slot));
    }
}

void HmiTimerCancel(HmiTimerSlot slot) {
    if (const OsId handle = handleOf(slot); handle != kOsInvalidId) {
        os_timer_cancel(handle);
    }
}

void HmiTimeoutStart(HmiTimeoutId id, u32 ms) {
    // Rounds down, so 120 ms gives 2 ticks. Less than 50 ms gives 0, which still expires because
    // running is set.
    setTimeout(id, {.remainingTicks = ms / kTimeoutTickMs, .running = true});
}

void HmiTimeoutStop(HmiTimeoutId id) { setTimeout(id, {}); }

bool HmiTimeoutTick() {
    // All are counted first, so that one started by an expiry does not lose this tick.
    for (Timeout& timeout : HmiTimeoutTable) {
        if (timeout.remainingTicks > 0) {
            --timeout.remainingTicks;
        }
    }
    bool anyExpired = false;
    for (std::size_t index = 0; index < HmiTimeoutTable.size(); ++index) {
        if (HmiTimeoutTable[index].running && HmiTimeoutTable[index].remainingTicks == 0) {
            const auto id = static_cast<HmiTimeoutId>(index);
            // Stopped before the chart is told, or a restart of the same timeout from its handler
            // would be wiped out.
            HmiTimeoutStop(id);
            hmi_system_model_timer_expired(id);
            anyExpired = true;
        }
    }
    return anyExpired;
}
