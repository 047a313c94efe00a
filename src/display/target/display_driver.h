// The display controller's driver: opening and closing, the output switch, the interrupt and the
// start of a render list. The hardware layers are in driver_layers.h.
#pragma once

#include "platform/registers.h"

#include <array>
#include <atomic>

inline constexpr u32 kDisplayUnits = 2;
inline constexpr u32 kLayersPerUnit = 6;
inline constexpr u16 kDisplayWidth = 1280;
inline constexpr u16 kDisplayHeight = 422;

struct tDisplayConfig {
    u8 bitsPerPixel = 16;
    u16 width = kDisplayWidth;
    u16 height = kDisplayHeight;
};

// The controller's registers; false while the driver is closed.
extern platform::RegisterWindow drv_reg;

// Interrupts since opening: finished render lists, and vertical syncs.
extern std::atomic<u32> drv_isr;
extern std::atomic<u32> drv_sync;

// `backgroundColour` (0x00RRGGBB) shows where no layer does.
bool DrvOpen(std::array<tDisplayConfig, kDisplayUnits>& configs, u32 backgroundColour);
void DrvClose();

// Both callbacks run in interrupt context. A null callback is ignored.
void DrvSetRenderCompleteCallback(void (*callback)(void* argument), void* argument);
void DrvSetVsyncCallback(void (*callback)(u32 unit));

bool DrvDisplayEnable(u32 unit, bool on);
void DrvStartList(u32 physicalAddress, u32 words);

// Sleeps until the next vertical sync, or for one millisecond while both outputs are off.
void DrvWaitVsync();

// Never wakes a thread, so it always returns false.
bool driver_isr();

// Hooks of the engine for which this board has nothing to do.
inline constexpr int kDrvNoEvent = -5;
inline int DrvPollEvent() { return kDrvNoEvent; }
inline bool DrvTargetBeforeInit() { return true; }
inline bool DrvTargetAfterInit() { return true; }
inline bool DrvTargetReady() { return true; }

namespace gfx {

// Sets or clears bits of a unit's display control in one step, for the layer operations.
void switchDisplayControl(u32 unit, u16 bits, bool on);

} // namespace gfx
