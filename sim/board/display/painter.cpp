/*
 * Puts pixels into video memory as the registers say at that moment. Lines and untextured shapes
 * end in paint(), textured ones are sampled row by row in polygon(), and copies and map blends
 * have loops of their own. All of them get their row pointers from rowsAt(), which throws before a
 * block outside the arena is touched. inPixelMode() chooses between 8-bit and 16-bit pixels, so
 * each routine is written once for both. surfaceRows() and copy() add to the running pixel total.
 */
#include "sim/board/display/painter.h"

#include "display/target/pixel.h"

#include <cstdio>
#include <string>
#include <utility>

namespace sim {

namespace dl = EglDisplayList;

namespace {

std::string withValue(const char* what, u64 value) {
    // The sample text has sixteen digits, the most that a u64 needs, and its size includes the
    // terminator.
    std::array<char, sizeof " 0x0123456789ABCDEF"> digits{};
    std::snprintf(digits.data(), digits.size(), " 0x%08llX",
                  static_cast<unsigned long long>(value));
    return what + std::string(digits.data());
}

// Limited so that a whole row of steps cannot overflow, however thin a triangle is.
i64 toFixed(double texels) {
    constexpr double kLimit = 1U << 30;
    return std::llround(std::clamp(texels, -kLimit, kLimit) * dl::kFxOne);
}

} // namespace

ListFault::ListFault(const char* what, u64 value) : std::runtime_error(withValue(what, value)) {}

template <typename Pixel>
struct Painter::Rows {
    Pixel* first;
    std::size_t stride;

    // The stride counts pixels, not bytes: with a stride of 100, row 2 begins 200 pixels after the
    // first.
    Pixel* operator[](int row) const { return first + row * stride; }
};

// Texel coordinates as a linear function of the position on the surface.
struct Painter::TextureMapping {
    Point anchor;
    Point texelAtAnchor;
    // The change of texel for one pixel to the right; perRow is the change for one pixel down.
    Point perColumn;
    Point perRow;
    // The greatest texel row that the shape reaches, from which polygon() works out how much
    // texture memory to check.
    double lowestTexel;

    // Stepped from column 0, so that a pixel gets the same texel wherever its row was clipped.
    TextureWalk walkFrom(int x, int y) const {
        // This is the centre of column 0, not of column x. With the anchor at 10, texel 0 there
        // and 2 texels per column, column 0 gets -9.5 * 2 = -19, and ten steps on, column 10 gets
        // 1.
        const double dx = 0.5 - anchor.x;
        const double dy = y + 0.5 - anchor.y;
        const i64 sStep = toFixed(perColumn.x);
        const i64 tStep = toFixed(perColumn.y);
        return {toFixed(texelAtAnchor.x + dx * perColumn.x + dy * perRow.x) + x * sStep,
                toFixed(texelAtAnchor.y + dx * perColumn.y + dy * perRow.y) + x * tStep, sStep,
                tStep};
    }
};

// Width and height must be at least 1, because the unsigned size would wrap for a height of 0. The
// callers rule out empty boxes first.
template <typename Pixel>
Painter::Rows<Pixel> Painter::rowsAt(const PlanePosition& position, int width, int height) const {
    const u64 stride = position.stride;
    const u64 address = position.address + (position.at.y * stride + position.at.x) * sizeof(Pixel);
    // The last row counts only up to its width: 3 rows of 10 pixels with a stride of 100 span 210
    // pixels, so a block may end right at the end of the arena.
    u8* const memory = mArena.at(address, ((height - 1) * stride + width) * sizeof(Pixel));
    if (memory == nullptr) {
        throw ListFault("pixels outside video memory at", address);
    }
    if (address % sizeof(Pixel) != 0) {
        throw ListFault("16-bit pixels at the odd address", address);
    }
    return {reinterpret_cast<Pixel*>(memory), position.stride};
}

template <typename Pixel>
Painter::Rows<Pixel> Painter::surfaceRows(const Box& box) {
    // Counted before the check in rowsAt(), so a block that faults is included.
    mPixelsDrawn += static_cast<u64>(box.width()) * box.height();
    return rowsAt<Pixel>(
        {mRegisters[dl::kRegSurface], mRegisters[dl::kRegSurfaceStride], {box.left, box.top}},
        box.width(), box.height());
}

// Calls draw with a value of the surface's pixel type.
template <typename Draw>
void Painter::inPixelMode(Draw draw) {
    // The value passed on serves only for its type. A mode other than the 8-bit one is treated as
    // 16-bit.
    if ((mRegisters[dl::kRegMode] & dl::kPixelModeMask) == dl::kPixelMode8) {
        draw(u8{});
    } else {
        draw(u16{});
    }
}

void Painter::setRegister(u32 number, u32 value) {
    // A register packet that runs past the last register faults here, with its earlier values
    // already stored.
    if (number >= mRegisters.size()) {
        throw ListFault("unknown register", number);
    }
    mRegisters[number] = value;
}

Box Painter::clip() const {
    // The stride doubles as the surface's width, and is limited while still unsigned so that a
    // huge one cannot turn negative. The limit also keeps rows within the sample buffer in
    // polygon(). The height is not known here, so it gets the largest value, and rowsAt() stops
    // what leaves the arena.
    const auto width = std::min<u32>(mRegisters[dl::kRegSurfaceStride], kLargestSurface);
    const Box surface{0, 0, static_cast<int>(width), kLargestSurface};
    if (!isSet(dl::kRegMode, dl::kClipOn)) {
        return surface;
    }
    const auto limit = [&](u32 index) {
        return static_cast<int>(mRegisters[dl::kRegClip + index] & dl::kCoordinateMask);
    };
    // The registers hold left, right, top and bottom, with the last pixel included, hence the + 1:
    // left 10 and right 19 give a box from 10 to 20, ten pixels wide.
    return surface.within({limit(0), limit(2), limit(1) + 1, limit(3) + 1});
}

u8 Painter::alphaFor(bool translucent) const {
    return translucent ? static_cast<u8>(mRegisters[dl::kRegAlpha]) : gfx::kFullAlpha;
}

Point Painter::textureSize() const {
    const u32 size = mRegisters[dl::kRegTextureSize];
    return {static_cast<double>(size & dl::kTextureSizeMask),
            static_cast<double>(size >> 16 & dl::kTextureSizeMask)};
}

void Painter::copy(const PlanePosition& from, const PlanePosition& to, int width, int height) {
    if (width == 0 || height == 0) {
        return;
    }
    mPixelsDrawn += static_cast<u64>(width) * height;
    const bool skipTransparent = isSet(dl::kRegCopyMode, dl::kCopyTransparent);
    inPixelMode([&]<typename Pixel>(Pixel) {
        const Rows<Pixel> source = rowsAt<Pixel>(from, width, height);
        const Rows<Pixel> target = rowsAt<Pixel>(to, width, height);
        // With both strides equal to the width there are no gaps between rows, so the block is one
        // run of pixels.
        if (!skipTransparent && std::cmp_equal(from.stride, width) && to.stride == from.stride) {
            copyRow(target[0], source[0], width * height);
            return;
        }
        // When the target begins inside the source, the top rows must go last.
        const bool upwards = target[0] > source[0] && target[0] < source[height - 1] + width;
        // If the target lies two rows further down the same plane, writing row 0 first would
        // overwrite source row 2 before it is read.
        for (int i = 0; i < height; ++i) {
            const int row = upwards ? height - 1 - i : i;
            if (skipTransparent) {
                blendRow(target[row], source[row], gfx::kFullAlpha, true, width);
            } else {
                copyRow(target[row], source[row], width);
            }
        }
    });
}

void Painter::fill(const Box& box) { paint(box.within(clip()), gfx::kFullAlpha); }

void Painter::paint(const Box& box, u8 alpha) {
    if (box.empty()) {
        return;
    }
    inPixelMode([&]<typename Pixel>(Pixel) {
        const auto colour = static_cast<Pixel>(mRegisters[dl::kRegColour]);
        const Rows<Pixel> rows = surfaceRows<Pixel>(box);
        for (int row = 0; row < box.height(); ++row) {
            // A blended row depends on what lies beneath it, so it cannot be copied from the first
            // row as an opaque one can.
            if (alpha != gfx::kFullAlpha) {
                blendColourRow(rows[row], colour, alpha, box.width());
            } else if (row == 0) {
                fillRow(rows[0], colour, box.width());
            } else {
                // The C library copies with wider stores than a portable loop can use.
                copyRow(rows[row], rows[0], box.width());
            }
        }
    });
}

void Painter::blendThroughMap(const PlanePosition& colours, u32 mapStride, PixelPosition inMap,
                              const Box& box) {
    const Box drawn = box.within(clip());
    if (drawn.empty()) {
        return;
    }
    // What the clip box cuts off at the left and top must also be skipped in the colours and the
    // map, or they would shift. A box from x 5 clipped at 8 starts 3 pixels further into both.
    const auto clipped = [&](PlanePosition position) {
        position.at.x += drawn.left - box.left;
        position.at.y += drawn.top - box.top;
        return position;
    };
    const int width = drawn.width();
    // The map has one byte per pixel in either pixel mode.
    const Rows<u8> map = rowsAt<u8>(clipped({mRegisters[dl::kRegAlphaMap], mapStride, inMap}),
                                    width, drawn.height());
    inPixelMode([&]<typename Pixel>(Pixel) {
        const Rows<Pixel> source = rowsAt<Pixel>(clipped(colours), width, drawn.height());
        const Rows<Pixel> target = surfaceRows<Pixel>(drawn);
        for (int row = 0; row < drawn.height(); ++row) {
            blendMappedRow(target[row], source[row], map[row], width);
        }
    });
}

void Painter::rectangle(Point topLeft, Point bottomRight) {
    const auto walk = [&](u32 index) {
        return static_cast<i32>(mRegisters[dl::kRegTextureWalk + index]) / double{dl::kFxOne};
    };
    // Six registers in a row hold the texel x at the anchor, its change per column and per row,
    // then the same three for y.
    TextureMapping mapping{.anchor = topLeft,
                           .texelAtAnchor = {walk(0), walk(3)},
                           .perColumn = {walk(1), walk(4)},
                           .perRow = {walk(2), walk(5)}};
    // A linear function peaks at a corner, so each direction adds only if it increases y. Starting
    // at 4 with 0.5 per row over 20 rows gives 14; with -0.5 per row it stays 4.
    mapping.lowestTexel = mapping.texelAtAnchor.y +
                          std::max(0.0, mapping.perColumn.y * (bottomRight.x - topLeft.x)) +
                          std::max(0.0, mapping.perRow.y * (bottomRight.y - topLeft.y));
    polygon(std::array{topLeft, Point{bottomRight.x, topLeft.y}, bottomRight,
                       Point{topLeft.x, bottomRight.y}},
            mapping);
}

void Painter::triangle(const std::array<TexturedVertex, 3>& vertices) {
    const auto& [a, b, c] = vertices;
    const Point ab{b.at.x - a.at.x, b.at.y - a.at.y};
    const Point ac{c.at.x - a.at.x, c.at.y - a.at.y};
    // Twice the area, with a sign that depends on the winding. The gradients divide by it, so
    // either winding works, but a flat triangle has to leave here.
    const double area = ab.x * ac.y - ab.y * ac.x;
    if (area == 0) {
        return;
    }
    const Point size = textureSize();
    const auto texel = [&](const TexturedVertex& vertex) {
        return Point{vertex.texture.x * size.x, vertex.texture.y * size.y};
    };
    const std::array texels{texel(a), texel(b), texel(c)};
    // The change of texel when moving by these multiples of the two edges from a.
    const auto gradient = [&](double alongAb, double alongAc) {
        return Point{(texels[1].x - texels[0].x) * alongAb + (texels[2].x - texels[0].x) * alongAc,
                     (texels[1].y - texels[0].y) * alongAb + (texels[2].y - texels[0].y) * alongAc};
    };
    // The multiples express one pixel right, and one pixel down, in terms of the edges. With ab
    // (10, 0) and ac (0, 5) the area is 50: a column is 5 / 50 = 0.1 of ab, a row 10 / 50 = 0.2 of
    // ac.
    polygon(std::array{a.at, b.at, c.at},
            {.anchor = a.at,
             .texelAtAnchor = texels[0],
             .perColumn = gradient(ac.y / area, -ab.y / area),
             .perRow = gradient(-ac.x / area, ab.x / area),
             .lowestTexel = std::ranges::max(texels, {}, &Point::y).y});
}

// Only the texture rows in use have to lie in the arena. In a texture 64 rows high, a lowest texel
// of 14.2 needs 15 + 1 = 16 rows, and one of 63.5 would need 65 but is held to 64.
void Painter::polygon(std::span<const Point> corners, const TextureMapping& mapping) {
    const u8 alpha = alphaFor(isSet(dl::kRegBlendMode, dl::kBlendTranslucent));
    if (!isSet(dl::kRegBlendMode, dl::kBlendTextured)) {
        forEachRow(corners, clip(), [&](const Box& row) { paint(row, alpha); });
        return;
    }

    const Point size = textureSize();
    // Must precede the clamp, whose upper bound may not be below 1, and rowsAt(), which needs at
    // least one pixel.
    if (size.x == 0 || size.y == 0) {
        throw ListFault("empty texture of size", mRegisters[dl::kRegTextureSize]);
    }
    // A texture's memory ends one row below the last that is used, whatever its nominal height.
    const auto rows = static_cast<int>(std::clamp(std::ceil(mapping.lowestTexel) + 1, 1.0, size.y));
    const auto width = static_cast<int>(size.x);
    // The width serves as the stride, so texture rows follow each other without gaps.
    const PlanePosition origin{mRegisters[dl::kRegTexture], static_cast<u32>(width), {}};
    const bool filtered = isSet(dl::kRegTextureMode, dl::kTextureFiltered);
    const bool skipTransparent = isSet(dl::kRegTextureMode, dl::kTextureTransparent);

    inPixelMode([&]<typename Pixel>(Pixel) {
        // The texture is checked once, before the first row is drawn. The target is checked row by
        // row, so a fault there leaves the rows above it painted.
        const Texture<Pixel> texture{rowsAt<Pixel>(origin, width, rows)[0], width, rows};
        std::array<Pixel, kLargestSurface> samples;
        forEachRow(corners, clip(), [&](const Box& row) {
            Pixel* const target = surfaceRows<Pixel>(row)[0];
            const TextureWalk walk = mapping.walkFrom(row.left, row.top);
            // Samples go straight to the surface only if they replace what is there. Otherwise
            // they need a buffer, because blending reads the old pixels too.
            if (alpha == gfx::kFullAlpha && !skipTransparent) {
                sampleRow(target, texture, walk, filtered, row.width());
            } else {
                sampleRow(samples.data(), texture, walk, filtered, row.width());
                blendRow(target, samples.data(), alpha, skipTransparent, row.width());
            }
        });
    });
}

void Painter::lineRows(std::span<const Box> rows) {
    // Lines have their own translucency bit but share the alpha register with polygons. The rows
    // must not overlap, or a pixel would be blended twice.
    const u8 alpha = alphaFor(isSet(dl::kRegLineMode, dl::kLineTranslucent));
    for (const Box& row : rows) {
        paint(row, alpha);
    }
}

} // namespace sim
