/*
 * Raises the power-on line, gives the vehicle 20 ms to wake, and sets up the OS layer and the
 * process mutex before it starts the tasks. These wait for os_start(), which blocks until
 * shutdown.
 */
#include "main/hmi_main.h"

#include "hmi_logic/core/logic_task.h"
#include "infrastructure/sbus/apps_task.h"
#include "infrastructure/sbus/link_registers.h"
#include "main/os_mutex.h"
#include "platform/clock.h"
#include "platform/os.h"
#include "platform/registers.h"

namespace {

constexpr auto kVehicleWakeUpTime = 20ms;
constexpr auto kThreadSettlingTime = 10us;
constexpr OsConfig kOsConfig{.maxObjects = 32, .processNumber = 1, .processCount = 2};

u32 HmiInitHook(u32 value) { return value; }

// The level comes first, so that the line is never driven low.
void raisePowerOnLine() {
    namespace port = sbus::port;
    const auto block = platform::RegisterWindow::map(port::kAddress, port::kSize);
    block.setBits(port::kPowerOnLevel, port::kPowerOnLine);
    block.setBits(port::kPowerOnOutputEnable, port::kPowerOnLine);
}

} // namespace

int HmiMain() {
    raisePowerOnLine();
    platform::sleepFor(kVehicleWakeUpTime);

    os_init("hmi", HmiInitHook, kOsTaskPriority, &kOsConfig, 0, 0);
    // The mutex comes before the tasks, so that a task can lock it from its first statement on.
    if (!HmiOsMutexCreate()) {
        return -1;
    }

    sbus_apps_StartTask();
    HmiLogicTaskStart();
    sbus_apps_StartLink();

    // The sleep gives up the processor for 10 us before the tasks are released.
    platform::sleepFor(kThreadSettlingTime);
    os_start();
    return 0;
}
