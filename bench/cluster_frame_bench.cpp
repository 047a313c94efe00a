// Frames of the real design, from routing to the executed render lists. The times include the
// simulated controller's drawing.
#include "display/engine/client.h"
#include "display/engine/redraw.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/panel.h"

#include <benchmark/benchmark.h>

namespace {

// The plain cluster on the road.
i32 openCluster() {
    const i32 connection = clientOpenConnection();
    clientSetCaching(connection, true);
    showAllLayers();

    // Gives several inputs the same value. Each name is looked up again on every call, which suits
    // set-up; the pointer benchmark looks its two ids up once, ahead of its frames.
    const auto send = [&](std::initializer_list<const wchar_t*> names, i32 value) {
        for (const wchar_t* name : names) {
            clientSendIndexEvent(connection, clientLookupEventId(connection, name), value);
        }
    };
    send({L"startup_sequence_deck"}, 60);
    send({L"variant", L"tachometer_deck", L"speedometer_deck", L"redline_visibility",
          L"redline_deck", L"background_visible", L"secondary_scale_deck", L"oat_units_deck"},
         1);
    send({L"tachometer_gauge_opacity", L"speedometer_gauge_opacity", L"fuel_gauge_opacity",
          L"temp_gauge_opacity", L"odometer_opacity", L"oat_opacity", L"marker_telltale_opacity",
          L"PRNDS_opacity", L"PRNDS_P", L"PRNDS_R", L"PRNDS_N", L"PRNDS_S"},
         100);
    send({L"PRNDS_D", L"fuel_gauge_full_scale", L"fuel_gauge_clip_width", L"temp_gauge_full_scale"},
         200);
    clientSendIndexText(connection, clientLookupEventId(connection, L"odometer_text"), L"24816.4");
    clientSendIndexText(connection, clientLookupEventId(connection, L"oat_text"), L"18");
    clientFlush(connection);
    waitForPanel();
    return connection;
}

// The connection is opened on the first call and kept for the rest of the run, so a later
// benchmark finds the pointers where an earlier one left them.
i32 cluster() {
    static const i32 connection = openCluster();
    return connection;
}

template <typename Draw>
void measureFrames(benchmark::State& state, Draw draw) {
    const auto frame = [&] {
        draw();
        // The wait belongs to the frame, so that the drawing is timed with the routing and does
        // not run on into the next frame.
        egl_WaitRenderIdle();
    };
    // Each of the render lists sizes its glyph list the first time round.
    constexpr int kWarmUpFrames = 500;
    // These frames run before the state loop, so they are neither timed nor counted as
    // allocations.
    for (int count = 0; count < kWarmUpFrames; ++count) {
        frame();
    }
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // A sum over all timed frames, not a mean: zero says that no frame allocated.
        allocations += allocationsDuring(frame);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

void bothPointersMoving(benchmark::State& state) {
    const i32 connection = cluster();
    const gfxAnimationId speed = clientLookupEventId(connection, L"speedometer_gauge");
    const gfxAnimationId revolutions = clientLookupEventId(connection, L"tachometer_gauge");
    // Up and down the whole scale, about a degree a frame.
    constexpr int kSteps = 250;
    int frame = 0;
    measureFrames(state, [&] {
        // A triangle wave: frame 0 gives 250, frame 250 gives 0 and frame 500 gives 250 again. The
        // 500 warm-up frames are one full cycle, so timing starts at the top of the scale.
        const int step = std::abs(frame++ % (2 * kSteps) - kSteps);
        clientSendIndexEvent(connection, speed, step * 10);
        clientSendIndexEvent(connection, revolutions, step * 6);
        clientFlush(connection);
    });
}
BENCHMARK(bothPointersMoving)->Unit(benchmark::kMicrosecond);

void fullRedraw(benchmark::State& state) {
    cluster();
    // The rectangle names its last column and row, not its size, hence the - 1.
    measureFrames(state, [] { gfxRedrawAll({0, 0, sim::kPanelWidth - 1, sim::kPanelHeight - 1}); });
}
BENCHMARK(fullRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
