// The modelled display controller on one 448 by 422 layer, each operation beside its yardstick:
// fill and copy beside memset and memcpy, the blend and the rotation beside pixman.

#include "display/target/controller_registers.h"
#include "sim/board/display/display_controller.h"
#include "tests/support/drawing_rig.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

namespace dl = EglDisplayList;

constexpr int kWidth = 448;
constexpr int kHeight = 422;
// Width and height packed into the single word that ends the fill, copy and blend lists.
constexpr u32 kWholeLayer = dl::wh12(kWidth, kHeight);

// A small angle, since pixman also visits the empty corners of the bounding box.
constexpr Rotation kRotation{.degrees = 10, .textureSize = 256, .centre = {224, 211}};
// The side of the box round the turned texture: 256 * (cos 10° + sin 10°) is about 296.6, taken up
// to an even 298. Centred on the layer it starts at 75, 62, so its middle is 224, 211, the centre
// of the rotation.
constexpr int kRotatedExtent = 298;

// Each benchmark builds its own scene outside the timed loop. The layer is a member, so it already
// exists when the constructor's body makes it the drawing target.
struct Scene : DrawingRig {
    Scene() { drawOn(layer); }

    Plane<u16> layer = noise<u16>(kWidth, kHeight);
    Plane<u16> picture = noise<u16>(kWidth, kHeight);
    Plane<u8> map = noise<u8>(kWidth, kHeight);
    Plane<u16> texture = noise<u16>(kRotation.textureSize, kRotation.textureSize);
};

template <typename Work>
void measure(benchmark::State& state, Work work) {
    for ([[maybe_unused]] auto iteration : state) {
        work();
        // Makes the compiler treat the written pixels as read, so that it cannot drop a memset or
        // memcpy whose result nobody uses.
        benchmark::ClobberMemory();
    }
}

void measureList(benchmark::State& state, Scene& scene, const std::vector<u32>& words) {
    // An untimed trial run. A list that draws no pixels would give a flattering time, so it is
    // reported as an error with the controller's fault, and the timed loop then does not run.
    if (const sim::ListOutcome outcome = scene.run(words); outcome.pixels == 0) {
        state.SkipWithError(("nothing was drawn " + outcome.fault).c_str());
    }
    measure(state, [&] { scene.run(words); });
}

void fill(benchmark::State& state) {
    Scene scene;
    // The colour goes into a register before the list runs; the list itself holds only the
    // operation, a zero and the size.
    scene.set(dl::kRegColour, 0x8C63);
    measureList(state, scene, {dl::kFill, 0, kWholeLayer});
}

void fillByMemset(benchmark::State& state) {
    const Scene scene;
    const std::span<u16> pixels = scene.layer.pixels;
    // memset repeats one byte, so each pixel becomes 0x6363 and not the 0x8C63 of the fill. Only
    // the number of bytes written matters here.
    measure(state, [&] { std::memset(pixels.data(), 0x63, pixels.size_bytes()); });
}

void copy(benchmark::State& state) {
    Scene scene;
    measureList(
        state, scene,
        {dl::kCopy, scene.picture.address, kWidth, 0, scene.layer.address, kWidth, 0, kWholeLayer});
}

void copyByMemcpy(benchmark::State& state) {
    const Scene scene;
    const std::span<u16> to = scene.layer.pixels;
    measure(state, [&] { std::memcpy(to.data(), scene.picture.pixels.data(), to.size_bytes()); });
}

void alphaMapBlend(benchmark::State& state) {
    Scene scene;
    // The map's address travels in a register, while the picture's is a word of the list, so this
    // has to come before the list runs.
    scene.set(dl::kRegAlphaMap, scene.map.address);
    measureList(state, scene,
                {dl::kAlphaMapBlend, scene.picture.address, kWidth, 0, kWidth, 0, 0, kWholeLayer});
}

void alphaMapBlendByPixman(benchmark::State& state) {
    const Scene scene;
    const PixmanImage picture = scene.picture.forPixman();
    const PixmanImage map = scene.map.forPixman();
    const PixmanImage layer = scene.layer.forPixman();
    measure(state, [&] {
        // The map is passed as the mask, which scales the picture's cover pixel by pixel. Each
        // iteration blends onto the result of the one before.
        pixman_image_composite32(PIXMAN_OP_OVER, picture.get(), map.get(), layer.get(), 0, 0, 0, 0,
                                 0, 0, kWidth, kHeight);
    });
}

void rotate(benchmark::State& state) {
    Scene scene;
    scene.useFilteredTexture(scene.texture);
    measureList(state, scene, kRotation.quad());
}

void rotateByPixman(benchmark::State& state) {
    const Scene scene;
    const PixmanImage texture = scene.texture.forPixman();
    const PixmanImage layer = scene.layer.forPixman();
    // The transform is set on the texture's image and takes layer coordinates to texture
    // coordinates. That is why the composite below passes x and y as the source position as well
    // as the destination.
    kRotation.applyTo(texture.get());
    const int x = (kWidth - kRotatedExtent) / 2;
    const int y = (kHeight - kRotatedExtent) / 2;
    measure(state, [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, texture.get(), nullptr, layer.get(), x, y, 0, 0, x,
                                 y, kRotatedExtent, kRotatedExtent);
    });
}

// What a frame of the window costs: a layer as wide as the panel, and four narrow ones on top.
void scanOutFiveLayers(benchmark::State& state) {
    namespace reg = gfx::reg;
    sim::VideoArena arena;
    sim::DisplayController controller(arena);
    const auto write = [&](u32 offset, u32 value) {
        controller.write(reg::unitBase(0) + offset, sizeof value, value);
    };
    u32 control = reg::kOutputOn;
    // Layer 1 stays off. Layer 0 is as wide as the panel, and the other four are 448 pixels wide.
    for (const u32 number : {0, 2, 3, 4, 5}) {
        const u32 width = number == 0 ? sim::kPanelWidth : kWidth;
        const u32 stride = width * sizeof(u16);
        const reg::Layer& layer = reg::kLayers[number];
        // Division and shift bind tighter than the bitwise or, so the stride in bytes, 896 for a
        // narrow layer, is first turned into stride units and then moved into its field.
        write(layer.format, reg::kDirectColour | stride / reg::kStrideUnit << reg::kStrideShift);
        write(layer.firstPixel, arena.addressOf(arena.allocate(stride * kHeight), 0).value_or(0));
        // The height goes in less one, 421 for 422 rows, while the width goes in whole.
        write(layer.window + reg::kFieldWidth, dl::wh12(width, kHeight - 1));
        // Gathers one enable bit per layer; numbers 0, 2, 3, 4 and 5 together give 0x3D beside the
        // output bit.
        control |= 1U << number;
    }
    // Written last, so that the layers are switched on only once their format, address and window
    // are set.
    controller.write(reg::unitBase(0) + reg::kDisplayControl, sizeof(u16), control);
    sim::Picture picture(sim::kPanelWidth, sim::kPanelHeight);
    measure(state, [&] { controller.scanOut(picture); });
}

BENCHMARK(fill);
BENCHMARK(fillByMemset);
BENCHMARK(copy);
BENCHMARK(copyByMemcpy);
BENCHMARK(alphaMapBlend);
BENCHMARK(alphaMapBlendByPixman);
BENCHMARK(rotate);
BENCHMARK(rotateByPixman);
BENCHMARK(scanOutFiveLayers);

} // namespace
