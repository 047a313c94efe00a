// The drawing unit against pixman, on noise, at sizes and offsets that leave the vector loops a
// remainder.
#include "tests/support/drawing_rig.h"

#include <gtest/gtest.h>

namespace {

namespace dl = EglDisplayList;

// The surface is larger than the 77 by 41 area drawn at (11, 13), which ends at column 88 and row
// 54. The border left around it shows any pixel drawn too far.
constexpr int kWidth = 96;
constexpr int kHeight = 64;

// Both values are promoted to int before the subtraction, so the difference can be negative and
// doesn't wrap.
int steps(u8 first, u8 second) { return std::abs(first - second); }

// Compares the three five-bit channels one by one and returns the largest difference. The top bit
// is not compared.
int steps(u16 first, u16 second) {
    int most = 0;
    for (const int shift : {0, 5, 10}) {
        most = std::max(most, std::abs((first >> shift & 0x1F) - (second >> shift & 0x1F)));
    }
    return most;
}

// The largest difference over two planes, which must be the same size. The pixel type picks the
// steps() overload: eight-bit values for u8, five-bit channels for u16.
template <typename Pixel>
int mostSteps(const Plane<Pixel>& first, const Plane<Pixel>& second) {
    int most = 0;
    for (std::size_t i = 0; i < first.pixels.size(); ++i) {
        most = std::max(most, steps(first.pixels[i], second.pixels[i]));
    }
    return most;
}

// An image of one colour for use as source or mask, with sixteen-bit channels. It carries
// pixman_image_unref as its deleter, so the caller needn't release it.
PixmanImage solid(u16 red, u16 green, u16 blue, u16 alpha) {
    const pixman_color_t colour{red, green, blue, alpha};
    return {pixman_image_create_solid_fill(&colour), pixman_image_unref};
}

// Holds two equal noise surfaces: the drawing unit draws on ours, pixman on theirs. Tests compare
// them whole, so pixels outside the drawn area count too.
class PixmanAgreement : public testing::Test, public DrawingRig {
protected:
    PixmanAgreement() { drawOn(ours); }

    // Onto the 77 by 41 pixels at (11, 13), from (5, 3) of the source and (9, 1) of the mask.
    void composite(const PixmanImage& from, pixman_image_t* mask) const {
        pixman_image_composite32(PIXMAN_OP_OVER, from.get(), mask, theirs.forPixman().get(), 5, 3,
                                 9, 1, 11, 13, 77, 41);
    }

    // Leaves the blend and texture registers as a textured, translucent drawing would.
    void leaveModesBehind() {
        useFilteredTexture(source);
        set(dl::kRegBlendMode, dl::kBlendTextured | dl::kBlendTranslucent);
        set(dl::kRegAlpha, 40);
    }

    // Draws a 32 by 32 texture turned about (47.3, 30.6) with both renderers, and returns the
    // largest difference away from its outline.
    template <typename Pixel>
    int mostStepsWhenRotated(double degrees) {
        const Plane<Pixel> texture = noise<Pixel>(32, 32);
        const Plane<Pixel> drawn = blank<Pixel>(kWidth, kHeight);
        const Plane<Pixel> expected = blank<Pixel>(kWidth, kHeight);
        const Rotation rotation{degrees, 32, {47.3, 30.6}};
        drawOn(drawn);
        useFilteredTexture(texture);
        EXPECT_EQ(run(rotation.quad()).fault, "");

        // pixman smooths the outline too, so only the pixels well inside it compare.
        const PixmanImage image = texture.forPixman();
        rotation.applyTo(image.get());
        pixman_image_composite32(PIXMAN_OP_SRC, image.get(), nullptr, expected.forPixman().get(), 0,
                                 0, 0, 0, 0, 0, kWidth, kHeight);
        int most = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Measured from the pixel's centre. The square's sides are 16 from its middle and
                // its corners about 22.6, so the ring left out, 15.4 to 24, holds the whole
                // outline at any angle. Beyond it both planes must still be blank.
                const double radius = std::hypot(x + 0.5 - 47.3, y + 0.5 - 30.6);
                if (radius < 15.4 || radius > 24) {
                    most = std::max(most, steps(drawn.at(x, y), expected.at(x, y)));
                }
            }
        }
        return most;
    }

    Plane<u16> source = noise<u16>(128, 48);
    Plane<u16> ours = noise<u16>(kWidth, kHeight);
    // Has to be declared after ours, as it is initialised from it.
    Plane<u16> theirs = copyOf(ours);
};

// A plain copy must ignore the blend, alpha and texture registers left behind, hence no tolerance
// at all.
TEST_F(PixmanAgreement, Copy) {
    leaveModesBehind();
    run({dl::kCopy, source.address, 128, dl::xy12(5, 3), ours.address, kWidth, dl::xy12(11, 13),
         dl::wh12(77, 41)});
    composite(source.forPixman(), nullptr);
    EXPECT_EQ(mostSteps(ours, theirs), 0);
}

TEST_F(PixmanAgreement, Fill) {
    leaveModesBehind();
    set(dl::kRegColour, 0xFC10);
    run({dl::kFill, dl::xy16(11, 13), dl::wh12(77, 41)});
    // The same colour as 0xFC10 in sixteen-bit channels: red 31 becomes 0xFFFF, and blue 16 widens
    // to 0x84 in eight bits and so to 0x8484.
    composite(solid(0xFFFF, 0, 0x8484, 0xFFFF), nullptr);
    EXPECT_EQ(mostSteps(ours, theirs), 0);
}

// Blends through an eight-bit map, first plain noise and then noise with cleared margins. One step
// of rounding per channel is allowed.
TEST_F(PixmanAgreement, AlphaMapBlend) {
    const Plane<u8> noisy = noise<u8>(88, 48);
    // As around glyphs and pictures: transparent runs of any length at both ends of a row, and
    // a row that is wholly transparent.
    const Plane<u8> margins = copyOf(noisy);
    for (int y = 0; y < margins.height; ++y) {
        // The composite reads columns 9 to 85 of the map, so 77 clears all of row 20. Row 10 has
        // 70 % 45 = 25 leading and 110 % 45 = 20 trailing zeros.
        const int leading = y == 20 ? 77 : y * 7 % 45;
        const int trailing = y * 11 % 45;
        std::fill_n(&margins.at(9, y), leading, 0);
        std::fill_n(&margins.at(86 - trailing, y), trailing, 0);
    }
    for (const Plane<u8>* map : {&noisy, &margins}) {
        // The first round has changed both surfaces, perhaps by a step in places, so the second
        // starts again from equal pixels.
        std::ranges::copy(theirs.pixels, ours.pixels.begin());
        leaveModesBehind();
        set(dl::kRegAlphaMap, map->address);
        run({dl::kAlphaMapBlend, source.address, 128, dl::xy12(5, 3), 88, dl::xy12(9, 1),
             dl::xy12(11, 13), dl::wh12(77, 41)});
        composite(source.forPixman(), map->forPixman().get());
        EXPECT_LE(mostSteps(ours, theirs), 1) << (map == &noisy ? "noise" : "margins");
    }
}

TEST_F(PixmanAgreement, TranslucentRectangle) {
    leaveModesBehind();
    set(dl::kRegBlendMode, dl::kBlendTranslucent);
    set(dl::kRegColour, 0xFC10);
    set(dl::kRegAlpha, 0x60);
    // The rectangle takes its right edge, 11 + 77 = 88, but its height, 41. The edges have zero
    // slope, so they stay upright.
    run({dl::kRectangle, dl::fx(13), dl::fx(11), 0, dl::fx(11), 0, dl::fx(88), 0, 0, dl::fx(41)});
    composite(solid(0xFFFF, 0, 0x8484, 0xFFFF), solid(0, 0, 0, 0x6060).get());
    EXPECT_LE(mostSteps(ours, theirs), 1);
}

TEST_F(PixmanAgreement, TranslucentTexturedRectangle) {
    leaveModesBehind();
    set(dl::kRegTextureMode, 0);
    // The six values walk the texture from (5, 3), one texel right per pixel and one down per row,
    // which matches the source offset in composite().
    run({dl::registerWrite(dl::kRegTextureWalk, 6), dl::fx(5), dl::kFxOne, 0, dl::fx(3), 0,
         dl::kFxOne, dl::kRectangle, dl::fx(13), dl::fx(11), 0, dl::fx(11), 0, dl::fx(88), 0, 0,
         dl::fx(41)});
    // Alpha 40 is still set from leaveModesBehind(); times 0x101 it becomes the sixteen-bit
    // 0x2828.
    composite(source.forPixman(), solid(0, 0, 0, 40 * 0x101).get());
    EXPECT_LE(mostSteps(ours, theirs), 1);
}

TEST_F(PixmanAgreement, RotatedTexture) {
    // Even at 0 and 90 degrees the fractional centre puts pixels between texels, so filtering is
    // tested there too.
    for (const double degrees : {0.0, 17.0, 90.0, 133.5, 271.0}) {
        EXPECT_LE(mostStepsWhenRotated<u16>(degrees), 1) << degrees;
        // Half a step of a five-bit channel; pixman's weights have only seven bits.
        EXPECT_LE(mostStepsWhenRotated<u8>(degrees), 4) << degrees;
    }
}

} // namespace
