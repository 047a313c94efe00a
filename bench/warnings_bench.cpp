// What the warnings cost while nothing changes, and how soon one is seen.
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/welcome_state.h"
#include "hmi_logic/warnings/conditions.h"
#include "main/hmi_main.h"
#include "sim/board/display/display_controller.h"
#include "sim/kernel/process.h"
#include "sim/vehicle/vehicle.h"

#include <benchmark/benchmark.h>

namespace {

using platform::Duration;

sim::Vehicle& drivingVehicle() {
    static sim::Vehicle& car = []() -> sim::Vehicle& {
        sim::Vehicle& vehicle = *new sim::Vehicle;
        vehicle.store(Signal::u8IgnPosition, static_cast<u32>(IgnitionPosition::Run));
        vehicle.store(Signal::u8WelcomeDataState, static_cast<u32>(WelcomeState::Driving));
        sim::startProcess(HmiMain);
        vehicle.boot();
        vehicle.wait(1s);
        return vehicle;
    }();
    return car;
}

// The logic task is idle meanwhile. With no warning up, one evaluator scans all the others too.
void unchangedConditions(benchmark::State& state) {
    drivingVehicle();
    for ([[maybe_unused]] auto iteration : state) {
        wrn_EvaluateAllConditions();
    }
}
BENCHMARK(unchangedConditions)->Unit(benchmark::kMicrosecond);

// From handing the frame to the link until the popup is whole, and a frame more to scan it out.
Duration timeToPopup(sim::Vehicle& car, const sim::Picture& whole) {
    const Duration start = platform::now();
    car.post(Signal::u8BrakeFluidLow, 1);
    while (sim::displayController().picture() != whole && platform::now() - start < 1s) {
        car.wait(1ms);
    }
    return platform::now() - start + sim::kFramePeriod;
}

void warningToPanel(benchmark::State& state) {
    sim::Vehicle& car = drivingVehicle();
    car.set(Signal::u8BrakeFluidLow, 1);
    car.wait(1s);
    const sim::Picture whole = sim::displayController().picture();

    Duration worst{};
    Duration pause = 1s;
    for ([[maybe_unused]] auto iteration : state) {
        car.set(Signal::u8BrakeFluidLow, 0);
        // So that the warnings fall on every phase of the frame period.
        car.wait(pause += 1ms);
        worst = std::max(worst, timeToPopup(car, whole));
    }
    state.counters["worst_simulated_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}
BENCHMARK(warningToPanel)->Iterations(20)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
