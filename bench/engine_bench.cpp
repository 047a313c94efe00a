// The engine on the cluster's own design: routing, and flushing to the panel. A flush includes the
// work of the controller model, which runs each render list as soon as it is handed over.

#include "display/engine/client.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/panel.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

constexpr int kSweep = 1500;
constexpr int kSweepStep = 7;

i32 openCluster() {
    const i32 connection = clientOpenConnection();
    clientSetCaching(connection, true);
    showAllLayers();
    const std::pair<const wchar_t*, int> startValues[] = {
        {L"background_visible", 1},          {L"speedometer_deck", 1},
        {L"speedometer_gauge_opacity", 100}, {L"tachometer_deck", 1},
        {L"tachometer_gauge_opacity", 100},  {L"odometer_opacity", 100}};
    for (const auto& [name, value] : startValues) {
        clientSendIndexEvent(connection, clientLookupEventId(connection, name), value);
    }
    clientFlush(connection);
    return connection;
}

i32 cluster() {
    static const i32 connection = openCluster();
    return connection;
}

gfxAnimationId idOf(const wchar_t* name) { return clientLookupEventId(cluster(), name); }

// Runs `step` until all that it shows is loaded, then measures it and counts what it allocates.
template <typename Step>
void measure(benchmark::State& state, Step step) {
    for (int value = 0; value < kSweep; value += kSweepStep) {
        step(value);
    }
    std::size_t allocations = 0;
    int value = 0;
    for ([[maybe_unused]] auto iteration : state) {
        value = (value + kSweepStep) % kSweep;
        allocations += allocationsDuring([&] { step(value); });
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    clientFlush(cluster());
}

void routePointer(benchmark::State& state) {
    measure(state, [id = idOf(L"speedometer_gauge")](int value) {
        clientSendIndexEvent(cluster(), id, value);
    });
}
BENCHMARK(routePointer);

void routeText(benchmark::State& state) {
    measure(state, [id = idOf(L"odometer_text")](int value) {
        clientSendIndexText(cluster(), id, value % 2 == 0 ? L"012345.6" : L"012345.7");
    });
}
BENCHMARK(routeText);

void idleFlush(benchmark::State& state) {
    measure(state, [](int /*value*/) { benchmark::DoNotOptimize(clientFlush(cluster())); });
}
BENCHMARK(idleFlush);

void frameWithTwoPointers(benchmark::State& state) {
    measure(state,
            [speed = idOf(L"speedometer_gauge"), revs = idOf(L"tachometer_gauge")](int value) {
                clientSendIndexEvent(cluster(), speed, value);
                clientSendIndexEvent(cluster(), revs, value);
                clientFlush(cluster());
            });
}
BENCHMARK(frameWithTwoPointers)->Unit(benchmark::kMicrosecond);

} // namespace
