// The answers to the warning popups: the vehicle withdraws what the driver has dealt with. The
// settings that two of them change are answered like any other.
#include "sim/vehicle/responses/responses.h"
#include "sim/vehicle/vehicle.h"

namespace sim {
namespace {

// Long enough for the driver to see a choice being taken.
constexpr Duration kChoiceShown = 800ms;

struct Withdrawal {
    SbusFrameId command;
    Signal input;
    u32 bits = 1;
    Duration delay{};
};

constexpr Withdrawal kWithdrawals[] = {
    {SBUS_W298_RESET_CMD, Signal::u8W298_status},
    {SBUS_W381_RESET_CMD, Signal::u8TPMSW381_status},
    {SBUS_W382_RESET_CMD, Signal::u8TPMSW382_status},
    // Both countdowns to the engine's shutdown.
    {SBUS_STG_AEIS_CMD, Signal::u8AutomaticEngineIdleShutdownWrn, 0b101},
    // The offer to stop the heater, and that it runs.
    {SBUS_WRN_FOH_STOP_RUNNING_CMD, Signal::u8FuelOperatedHeaterWrn, 0b100'0001},
    // The two choices.
    {SBUS_STG_PERIMETER_ALARM_GUARD_CMD, Signal::u8AlarmReducedGuardWrn, 1, kChoiceShown},
    {SBUS_WARNING_RPA_SET_BY_USER_CMD, Signal::u8ParkAidWrn, 0b1'0000, kChoiceShown},
};

void withdraw(Vehicle& vehicle, const Withdrawal& withdrawal) {
    const u32 value = vehicle.value(withdrawal.input);
    if ((value & withdrawal.bits) != 0) {
        vehicle.post(withdrawal.input, value & ~withdrawal.bits);
    }
}

} // namespace

void addWarningResponses(Vehicle& vehicle) {
    for (const Withdrawal& withdrawal : kWithdrawals) {
        vehicle.answer(withdrawal.command, [&](const Frame& /*command*/) {
            vehicle.after(withdrawal.delay, [&] { withdraw(vehicle, withdrawal); });
        });
    }
}

} // namespace sim
