#include "display/target/display_driver.h"

#include "display/target/controller_registers.h"
#include "display/target/display_timings.h"
#include "display/target/driver_layers.h"
#include "platform/clock.h"
#include "platform/interrupts.h"
#include "platform/threads.h"

#include <algorithm>
#include <cstdio>

namespace reg = gfx::reg;

platform::RegisterWindow drv_reg;
std::atomic<u32> drv_isr{0};
std::atomic<u32> drv_sync{0};

namespace {

// The panel hangs on this unit; the other one is never set up.
constexpr u32 kUnit = reg::unitBase(0);

// Values that the controller wants at opening.
constexpr u32 kLayerSelectDefault = 0x12345;
constexpr u32 kOutputControlDefault = 0xFF;
constexpr u32 kOutputControlRunning = 0xFFFF; // both 12-bit fields 0xFF, the clock not halved
constexpr u16 kSyncModeDefault = 0x100;
constexpr u8 kSyncEnableDefault = 3;

// How often DrvWaitVsync looks whether a sync has passed.
constexpr platform::Duration kSyncPollPeriod = 1ms;

platform::InterruptId drv_isr_id = platform::kNoInterrupt;

// Changed only with interrupts masked.
void (*renderCompleteCallback)(void*) = nullptr;
void* renderCompleteArgument = nullptr;
void (*vsyncCallback)(u32) = nullptr;

void writeUnitDefaults(u32 backgroundColour) {
    drv_reg.write32(kUnit + reg::kBackground, backgroundColour);
    drv_reg.write32(kUnit + reg::kLayer1Mode, 0);
    for (u32 layer = 1; layer < kLayersPerUnit; ++layer) {
        const reg::Layer& registers = reg::kLayers[layer];
        drv_reg.write32(kUnit + registers.format, 0);
        if (registers.mode != reg::kAbsent) {
            drv_reg.write32(kUnit + registers.mode, reg::kModeOverlay);
        }
        drv_reg.write32(kUnit + registers.colourKey, 0);
    }
    drv_reg.write16(kUnit + reg::kCursorY, 0);
    drv_reg.write16(kUnit + reg::kCursorX, 0);
    drv_reg.write32(kUnit + reg::kOutputControl, kOutputControlDefault);
    drv_reg.write32(kUnit + reg::kLayerSelect, kLayerSelectDefault);
}

bool startPixelClock(const tDisplayConfig& config) {
    const auto* const timing =
        std::ranges::find_if(drv_disp_timings, [&](const tDisplayTiming& row) {
            return row.width >= config.width && row.height >= config.height;
        });
    if (timing == drv_disp_timings.end()) {
        std::printf("Invalid Display Configuration (%d x %d)\n", config.width, config.height);
        std::fflush(stdout);
        return false;
    }
    drv_reg.write8(kUnit + reg::kClockDivider, timing->clockDivider());
    drv_reg.write32(kUnit + reg::kOutputControl, kOutputControlRunning);
    drv_reg.write16(kUnit + reg::kSyncMode, kSyncModeDefault);
    drv_reg.write8(kUnit + reg::kSyncEnable, kSyncEnableDefault);
    return true;
}

bool outputOn(u32 unit) {
    return (drv_reg.read16(reg::unitBase(unit) + reg::kDisplayControl) & reg::kOutputOn) != 0;
}

bool acknowledge(u32 pending, u32 source) {
    if ((pending & source) == 0) {
        return false;
    }
    drv_reg.write32(reg::kInterruptStatus, ~source);
    return true;
}

void onVerticalSync(u32 unit) {
    if (vsyncCallback != nullptr) {
        vsyncCallback(unit);
    }
    ++drv_sync;
}

} // namespace

bool DrvOpen(std::array<tDisplayConfig, kDisplayUnits>& configs, u32 backgroundColour) {
    platform::acquireIoPrivilege();
    configs.fill({});
    gfx::resetLayerRecords();

    drv_reg = platform::RegisterWindow::map(reg::kWindowAddress, reg::kWindowSize);
    if (!drv_reg) {
        return false;
    }
    writeUnitDefaults(backgroundColour);
    if (startPixelClock(configs[0])) {
        drv_isr_id = platform::attachInterrupt(reg::kInterruptLine, driver_isr);
    }
    if (drv_isr_id == platform::kNoInterrupt) {
        DrvClose();
        return false;
    }
    drv_reg.write32(reg::kInterruptStatus, 0);
    drv_sync = 0;
    drv_isr = 0;
    drv_reg.write32(reg::kInterruptMask, reg::kListDone | reg::kVsyncUnit0);
    return true;
}

void DrvClose() {
    // First, since the handler needs the registers.
    if (drv_isr_id != platform::kNoInterrupt) {
        platform::detachInterrupt(drv_isr_id);
        drv_isr_id = platform::kNoInterrupt;
    }
    if (drv_reg) {
        drv_reg.write32(kUnit + reg::kDisplayMode, 0);
        drv_reg.unmap();
    }
}

void DrvSetRenderCompleteCallback(void (*callback)(void*), void* argument) {
    if (callback != nullptr) {
        const platform::InterruptGuard guard;
        renderCompleteCallback = callback;
        renderCompleteArgument = argument;
    }
}

void DrvSetVsyncCallback(void (*callback)(u32)) {
    if (callback != nullptr) {
        const platform::InterruptGuard guard;
        vsyncCallback = callback;
    }
}

bool DrvDisplayEnable(u32 unit, bool on) {
    if (unit >= kDisplayUnits || !drv_reg) {
        return false;
    }
    gfx::switchDisplayControl(unit, reg::kOutputOn, on);
    return true;
}

void gfx::switchDisplayControl(u32 unit, u16 bits, bool on) {
    const platform::InterruptGuard guard;
    const u32 offset = reg::unitBase(unit) + reg::kDisplayControl;
    const u16 control = drv_reg.read16(offset);
    drv_reg.write16(offset, static_cast<u16>(on ? control | bits : control & ~bits));
}

void DrvStartList(u32 physicalAddress, u32 words) {
    drv_reg.write32(reg::kListAddress, physicalAddress);
    drv_reg.write32(reg::kListLength, words & reg::kListLengthMask);
    drv_reg.write8(reg::kListStart, 1);
}

void DrvWaitVsync() {
    const bool anyOutputOn = drv_reg && (outputOn(0) || outputOn(1));
    const u32 syncsAtEntry = drv_sync;
    do {
        platform::sleepFor(kSyncPollPeriod);
    } while (anyOutputOn && drv_sync == syncsAtEntry);
}

bool driver_isr() {
    const u32 pending = drv_reg.read32(reg::kInterruptStatus) & drv_reg.read32(reg::kInterruptMask);
    if (acknowledge(pending, reg::kListDone)) {
        if (renderCompleteCallback != nullptr) {
            renderCompleteCallback(renderCompleteArgument);
        }
        ++drv_isr;
    }
    if (acknowledge(pending, reg::kVsyncUnit0)) {
        onVerticalSync(0);
    }
    if (acknowledge(pending, reg::kVsyncUnit1)) {
        onVerticalSync(1);
    }
    return false;
}
