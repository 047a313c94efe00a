#include "main/hmi_main.h"

#include "main/os_mutex.h"
#include "platform/clock.h"
#include "platform/os.h"
#include "platform/registers.h"

namespace {

constexpr u32 kPortBlock = 0xFFFE9000;
constexpr u32 kPortBlockSize = 0x100;
constexpr u32 kPortLevel = 0x04;
constexpr u32 kPortOutputEnable = 0x14;
constexpr u32 kPowerOnLine = 1U << 4;

constexpr auto kVehicleWakeUpTime = 20ms;
constexpr auto kThreadSettlingTime = 10us;
constexpr OsConfig kOsConfig{.maxObjects = 32, .processNumber = 1, .processCount = 2};

u32 HmiInitHook(u32 value) { return value; }

// The level comes first, so that the line is never driven low.
void raisePowerOnLine() {
    const auto port = platform::RegisterWindow::map(kPortBlock, kPortBlockSize);
    port.setBits(kPortLevel, kPowerOnLine);
    port.setBits(kPortOutputEnable, kPowerOnLine);
}

} // namespace

int HmiMain() {
    raisePowerOnLine();
    platform::sleepFor(kVehicleWakeUpTime);

    os_init("hmi", HmiInitHook, kOsTaskPriority, &kOsConfig, 0, 0);
    if (!HmiOsMutexCreate()) {
        return -1;
    }

    platform::sleepFor(kThreadSettlingTime);
    os_start();
    return 0;
}
