// The whole process: how soon it shows its first picture, how much memory and how much faster than
// real time the demo takes, and how soon a new speed is seen.
#include "main/hmi_main.h"
#include "sim/board/display/display_controller.h"
#include "sim/kernel/process.h"
#include "sim/panel/png_file.h"
#include "sim/vehicle/drive.h"
#include "sim/vehicle/vehicle.h"
#include "tests/support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::Duration;

// The process starts only once, so each benchmark takes the car over as the last one left it.
sim::Vehicle& vehicle() {
    static sim::Vehicle& car = *new sim::Vehicle;
    return car;
}

bool started = false;
Duration demoLength{};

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

// The wall time since the host started this process, to a tick of the host's clock: the time of
// the loader and of the static constructors counts too.
double millisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command's name, in brackets, may hold spaces; the start is the 20th field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 19; ++skipped) {
        fields >> field;
    }
    double startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs =
        static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Looks at the panel once a frame, from before the process starts, until it shows anything but
// black, and notes the wall time then.
void watchForFirstPicture(double& shownAfterMs) {
    sim::spawn("panel watcher", platform::kHighestPriority, [&shownAfterMs] {
        const sim::DisplayController& controller = sim::displayController();
        sim::Picture shown(sim::kPanelWidth, sim::kPanelHeight);
        u64 changes = controller.changeCount();
        while (true) {
            platform::sleepFor(sim::kFramePeriod);
            if (controller.changeCount() == changes) {
                continue;
            }
            changes = controller.changeCount();
            controller.scanOut(shown);
            if (std::ranges::any_of(shown.pixels, [](u32 pixel) { return pixel != 0; })) {
                shownAfterMs = millisecondsSinceProcessStart();
                return;
            }
        }
    });
}

// Start-up and captures included. It must be the first in the run, since the process starts once.
void demo(benchmark::State& state) {
    if (started) {
        state.SkipWithError("the demo can be played only once in a run");
        return;
    }
    const TemporaryFolder folder;
    // The watcher may outlive this function.
    static double firstPictureMs = 0;
    watchForFirstPicture(firstPictureMs);
    for ([[maybe_unused]] auto iteration : state) {
        playDemo([&](const std::string& path) { sim::capturePanel(folder.path() + "/" + path); });
    }
    demoLength = platform::now();
    reportPace(state, demoLength);
    if (firstPictureMs == 0) {
        state.SkipWithError("the panel showed nothing");
    }
    state.counters["first_picture_ms"] = firstPictureMs;
}
BENCHMARK(demo)->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The program itself, as a user runs it headless, in a process of its own: its memory includes the
// libraries of the window that it does not open. The pace needs the length of the demo above.
void demoProgram(benchmark::State& state) {
    const TemporaryFolder folder;
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = HMI_PROGRAM;
    std::string headless = "--headless";
    std::string driveOption = "--drive";
    std::string drive = HMI_DEMO_DRIVE;
    std::array arguments{program.data(), headless.data(), driveOption.data(), drive.data(),
                         static_cast<char*>(nullptr)};
    std::string trace = "HMI_TRACE_FILE=/dev/null";
    std::array environment{trace.data(), static_cast<char*>(nullptr)};

    long peakKilobytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        pid_t child = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(),
                        environment.data()) != 0 ||
            wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not play the demo to its end");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["peak_resident_MB"] = static_cast<double>(peakKilobytes) / 1024;
    if (demoLength != Duration{}) {
        reportPace(state, demoLength * state.iterations());
    }
}
BENCHMARK(demoProgram)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A fixed number of minutes, so that the simulated time at which the next benchmark starts does
// not depend on the speed of the host.
void parkedMinute(benchmark::State& state) {
    sim::Vehicle& car = parkedVehicle();
    const Duration start = platform::now();
    for ([[maybe_unused]] auto iteration : state) {
        car.wait(60s);
    }
    reportPace(state, platform::now() - start);
}
BENCHMARK(parkedMinute)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(speedToPanel)->Iterations(50)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
