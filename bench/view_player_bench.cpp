// What the view player costs the host, with the real engine, design and display controller.
#include "display/hmi_view/cluster/startup.h"
#include "display/hmi_view/screens/trip_view.h"
#include "display/hmi_view/view_animation/hm_view_player.h"

#include <benchmark/benchmark.h>

namespace {

const tTripPage kTrip{.headline = {L"Trip A"},
                      .bottom = {L"Hold OK to reset"},
                      .distance = {{L"1284.6"}, {L"km"}},
                      .averageEconomy = {{L"6.8"}, {L"l/100km"}},
                      .clock = {L"17:42:09"}};

void showTripPage() {
    HmiGfxInit();
    HmiViewStartupSet({.step = StartupStep::Reveal});
    HmiViewTripShow(kTrip, tHmiPageAnim::Jump);
    HmiGfxDisplayOn();
    platform::sleepFor(1s);
}

// 120 frames, with the thread switches and the display's interrupts.
void idleSecond(benchmark::State& state) {
    showTripPage();
    for ([[maybe_unused]] auto iteration : state) {
        platform::sleepFor(1s);
    }
}
BENCHMARK(idleSecond)->UseRealTime()->Unit(benchmark::kMicrosecond);

void wholePageSlide(benchmark::State& state) {
    showTripPage();
    for ([[maybe_unused]] auto iteration : state) {
        HmiViewTripShow(kTrip, tHmiPageAnim::Down);
        platform::sleepFor(std::chrono::milliseconds(kSlideMs) + 2 * view::kFramePeriod);
    }
}
BENCHMARK(wholePageSlide)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
