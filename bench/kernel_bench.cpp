// The cost of a switch between two simulated threads, beside a bare hand-off between host threads.
// An iteration of either is a switch there and back.

#include "sim/kernel/kernel.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <semaphore.h>
#include <thread>

namespace {

void bareSemaphoreHandOff(benchmark::State& state) {
    sem_t ping;
    sem_t pong;
    sem_init(&ping, 0, 0);
    sem_init(&pong, 0, 0);
    std::atomic<bool> done = false;
    std::thread partner([&] {
        while (sem_wait(&ping) == 0 && !done) {
            sem_post(&pong);
        }
    });
    for ([[maybe_unused]] auto iteration : state) {
        sem_post(&ping);
        sem_wait(&pong);
    }
    done = true;
    sem_post(&ping);
    partner.join();
}
BENCHMARK(bareSemaphoreHandOff)->UseRealTime();

void simulatedThreadSwitch(benchmark::State& state) {
    sim::WaitQueue ping("a ping");
    bool done = false;
    const platform::ThreadId partner = sim::spawn("partner", platform::kHighestPriority, [&] {
        while (!done) {
            ping.wait();
        }
    });
    for ([[maybe_unused]] auto iteration : state) {
        ping.wakeAll();
    }
    done = true;
    ping.wakeAll();
    platform::joinThread(partner);
}
BENCHMARK(simulatedThreadSwitch)->UseRealTime();

} // namespace
