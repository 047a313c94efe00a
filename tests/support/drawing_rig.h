// A drawing unit with an arena of its own, and planes in it that pixman can draw into as well. For
// the tests and the benchmark that set the two side by side.
#pragma once

#include "sim/board/display/drawing_unit.h"

#include <pixman.h>

#include <memory>
#include <numbers>
#include <random>

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// One block of arena memory seen from two sides: the drawing unit uses the address, the test and
// pixman use the span. It owns nothing and must not outlive the rig that made it.
template <typename Pixel>
struct Plane {
    u32 address;
    int width; // also the stride
    int height;
    std::span<Pixel> pixels;

    Pixel& at(int x, int y) const { return pixels[y * width + x]; }

    // One-byte pixels become an alpha image, others 15-bit colour. Pixman wants the stride in
    // bytes to be a multiple of four, so widths must be multiples of 4 for bytes and even for
    // 16-bit pixels. Releasing the image leaves the pixels alone.
    PixmanImage forPixman() const {
        return {pixman_image_create_bits(sizeof(Pixel) == 1 ? PIXMAN_a8 : PIXMAN_x1r5g5b5, width,
                                         height, reinterpret_cast<u32*>(pixels.data()),
                                         width * static_cast<int>(sizeof(Pixel))),
                pixman_image_unref};
    }
};

// Maps a square texture, turned about its centre, to the centre of a surface.
struct Rotation {
    double degrees;
    int textureSize;
    sim::Point centre;

    // Builds a quad whose corners are turned about the middle of the texture. With 90 degrees,
    // size 10 and centre (50, 50), corner (0, 0) has the offset (-5, -5) and lands on (55, 45).
    std::vector<u32> quad() const {
        namespace dl = EglDisplayList;
        // Rounds to the unit's fixed-point format. A negative coordinate wraps to its two's
        // complement bit pattern.
        const auto fx = [](double value) {
            return static_cast<u32>(std::lround(value * dl::kFxOne));
        };
        std::vector<u32> words{dl::kQuad};
        for (const auto& [u, v] : {sim::Point{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            const double x = (u - 0.5) * textureSize;
            const double y = (v - 0.5) * textureSize;
            words.insert(words.end(), {dl::kVertex, fx(centre.x + x * cos() - y * sin()),
                                       fx(centre.y + x * sin() + y * cos()), fx(u), fx(v)});
        }
        words.push_back(dl::kQuadEnd);
        return words;
    }

    // pixman wants the way back, from the surface to the texture.
    void applyTo(pixman_image_t* texture) const {
        // The inverse of the rotation in quad(): the signs of the sines are swapped, and the
        // offsets send the surface centre to the texture's middle. Both must change together, or
        // the two renderers draw different pictures.
        const double half = textureSize / 2.0;
        const pixman_f_transform back{{{cos(), sin(), half - centre.x * cos() - centre.y * sin()},
                                       {-sin(), cos(), half + centre.x * sin() - centre.y * cos()},
                                       {0, 0, 1}}};
        pixman_transform fixed;
        pixman_transform_from_pixman_f_transform(&fixed, &back);
        pixman_image_set_transform(texture, &fixed);
        // Bilinear, to correspond to the filtered mode that useFilteredTexture() selects.
        pixman_image_set_filter(texture, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }

    double sin() const { return std::sin(degrees * std::numbers::pi / 180); }
    double cos() const { return std::cos(degrees * std::numbers::pi / 180); }
};

class DrawingRig {
public:
    // The address falls back to 0 if the arena does not recognise the memory.
    template <typename Pixel>
    Plane<Pixel> blank(int width, int height) {
        const std::size_t count = static_cast<std::size_t>(width) * height;
        u8* const memory = mArena.allocate(static_cast<u32>(count * sizeof(Pixel)));
        return {mArena.addressOf(memory, 0).value_or(0),
                width,
                height,
                {reinterpret_cast<Pixel*>(memory), count}};
    }

    // The generator has a fixed seed, so a rig yields the same noise in every run as long as the
    // planes are requested in the same order.
    template <typename Pixel>
    Plane<Pixel> noise(int width, int height) {
        const Plane<Pixel> plane = blank<Pixel>(width, height);
        std::ranges::generate(plane.pixels, [&] { return static_cast<Pixel>(mRandom()); });
        return plane;
    }

    // Gives a second renderer an identical starting surface in separate memory.
    template <typename Pixel>
    Plane<Pixel> copyOf(const Plane<Pixel>& original) {
        const Plane<Pixel> plane = blank<Pixel>(original.width, original.height);
        std::ranges::copy(original.pixels, plane.pixels.begin());
        return plane;
    }

    // Every list is written over the previous one at the start of mList, which holds 1000 words; a
    // longer list does not fit.
    sim::ListOutcome run(const std::vector<u32>& words) {
        std::ranges::copy(words, mList.pixels.begin());
        return mUnit.run(mList.address, static_cast<u32>(words.size()));
    }

    // Runs a two-word list of its own and drops the outcome. Setting up a drawing this way relies
    // on the unit keeping its registers from one list to the next.
    void set(u32 number, u32 value) { run({EglDisplayList::registerWrite(number), value}); }

    // The stride is given in pixels, unlike the byte stride that pixman takes.
    template <typename Pixel>
    void drawOn(const Plane<Pixel>& plane) {
        namespace dl = EglDisplayList;
        set(dl::kRegMode, sizeof(Pixel) == 1 ? dl::kPixelMode8 : dl::kPixelMode16);
        set(dl::kRegSurface, plane.address);
        set(dl::kRegSurfaceStride, plane.width);
    }

    template <typename Pixel>
    void useFilteredTexture(const Plane<Pixel>& plane) {
        namespace dl = EglDisplayList;
        set(dl::kRegTexture, plane.address);
        set(dl::kRegTextureSize, dl::wh12(plane.width, plane.height));
        set(dl::kRegBlendMode, dl::kBlendTextured | dl::kBlendOpaque);
        set(dl::kRegTextureMode, dl::kTextureFiltered);
    }

private:
    // The order of these members matters: the unit refers to the arena, and mList is allocated
    // from the arena through blank(), so the arena has to be constructed first.
    sim::VideoArena mArena;
    sim::DrawingUnit mUnit{mArena};
    std::mt19937 mRandom{1};
    Plane<u32> mList = blank<u32>(1000, 1);
};
