// The whole process: how much faster than real time it runs, and how soon a new speed is seen.
#include "main/hmi_main.h"
#include "sim/board/display/display_controller.h"
#include "sim/kernel/process.h"
#include "sim/panel/png_file.h"
#include "sim/vehicle/drive.h"
#include "sim/vehicle/vehicle.h"
#include "tests/support/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace {

using platform::Duration;

// The process starts only once, so each benchmark takes the car over as the last one left it.
sim::Vehicle& vehicle() {
    static sim::Vehicle& car = *new sim::Vehicle;
    return car;
}

bool started = false;

void playDemo(const sim::CaptureFunction& capture) {
    started = true;
    sim::Vehicle& car = vehicle();
    sim::startProcess(HmiMain);
    sim::Drive::load(HMI_DEMO_DRIVE).play(car, capture);
}

sim::Vehicle& parkedVehicle() {
    if (!started) {
        playDemo([](const std::string& /*path*/) {});
    }
    return vehicle();
}

void reportPace(benchmark::State& state, Duration simulated) {
    state.counters["times_real_time"] = benchmark::Counter(
        std::chrono::duration<double>(simulated).count(), benchmark::Counter::kIsRate);
}

// Start-up and captures included.
void demo(benchmark::State& state) {
    if (started) {
        state.SkipWithError("the demo can be played only once in a run");
        return;
    }
    const TemporaryFolder folder;
    for ([[maybe_unused]] auto iteration : state) {
        playDemo([&](const std::string& path) { sim::capturePanel(folder.path() + "/" + path); });
    }
    reportPace(state, platform::now());
}
BENCHMARK(demo)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void parkedMinute(benchmark::State& state) {
    sim::Vehicle& car = parkedVehicle();
    const Duration start = platform::now();
    for ([[maybe_unused]] auto iteration : state) {
        car.wait(60s);
    }
    reportPace(state, platform::now() - start);
}
BENCHMARK(parkedMinute)->UseRealTime()->Unit(benchmark::kMillisecond);

// From handing the frame to the link until the picture differs, and a frame more to scan it out.
Duration timeToPanel(sim::Vehicle& car, u32 speed) {
    const sim::DisplayController& controller = sim::displayController();
    const sim::Picture before = controller.picture();
    const Duration start = platform::now();
    car.post(Signal::u16SpeedGauge, speed);
    while (controller.picture().pixels == before.pixels && platform::now() - start < 1s) {
        car.wait(1ms);
    }
    return platform::now() - start + sim::kFramePeriod;
}

void speedToPanel(benchmark::State& state) {
    // Not a multiple of the frame period, so that the changes fall on every phase of it.
    constexpr Duration kPause = 103ms;
    constexpr u32 kSpeeds[] = {500, 1000};
    sim::Vehicle& car = parkedVehicle();
    Duration worst{};
    std::size_t change = 0;
    for ([[maybe_unused]] auto iteration : state) {
        car.wait(kPause + change * 1ms);
        worst = std::max(worst, timeToPanel(car, kSpeeds[change++ % std::size(kSpeeds)]));
    }
    state.counters["worst_simulated_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}
BENCHMARK(speedToPanel)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
