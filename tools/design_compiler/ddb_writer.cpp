/*
 * Turns a bitmap of 32-bit pixels into the bytes of a file: a header, a run-length coded colour
 * plane and, if some pixel is not opaque, an alpha plane coded the same way. The header comes
 * first in the code too, because the row length of both planes is worked out from it.
 */
#include "tools/design_compiler/ddb_writer.h"

#include "display/target/ddb_format.h"

#include <algorithm>
#include <limits>
#include <span>
#include <type_traits>

namespace design {
namespace {

u8 alphaOf(u32 pixel) { return static_cast<u8>(pixel >> 24); }

// The controller filters a texture's colour apart from its alpha, so a clear pixel next to the
// shape must have the shape's colour, or the edge turns dark.
Bitmap withColouredMargin(const Bitmap& bitmap) {
    // Neighbours are read from the original and changes go to the copy, so a filled pixel never
    // passes its colour on and the margin stays one pixel wide.
    Bitmap result = bitmap;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            u32 strongest = 0;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1);
                     ++column) {
                    // Alpha sits in the top byte, so the largest pixel value is the one with the
                    // highest alpha: 0xFF000010 wins over 0x80FF0000. The colour decides only
                    // between equal alphas.
                    strongest = std::max(strongest, bitmap.pixels[row * bitmap.width + column]);
                }
            }
            u32& pixel = result.pixels[y * bitmap.width + x];
            if (alphaOf(pixel) == 0) {
                // The mask drops the neighbour's alpha, so the pixel takes on a colour but stays
                // clear.
                pixel = strongest & 0xFFFFFF;
            }
        }
    }
    return result;
}

template <typename Unit>
std::vector<Unit> planeOf(const Bitmap& bitmap, const tDdbHeader& header, Unit (*convert)(u32)) {
    // The stride is in units, not bytes. Where it exceeds the bitmap's width, the rest of each row
    // stays zero.
    const std::size_t stride = ddb::planeLayout(header, sizeof(Unit)).rowBytes / sizeof(Unit);
    std::vector<Unit> plane(stride * bitmap.height);
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.width;
        std::transform(row, row + bitmap.width, &plane[y * stride], convert);
    }
    return plane;
}

template <typename Value>
void append(std::string& file, const Value& value) {
    file.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename Unit>
void appendRuns(std::string& file, const std::vector<Unit>& plane) {
    using Count = std::make_signed_t<Unit>;
    // A count is stored in the signed type of the unit's size, so a run in the u8 alpha plane ends
    // at 127 units.
    constexpr std::size_t kLongestRun = std::numeric_limits<Count>::max();
    // A repeat takes two units, count and value, so coding a pair that way saves nothing and could
    // split a literal run, which costs another count.
    constexpr std::size_t kShortestRepeat = 3;

    const auto repeats = [&](std::size_t at, std::size_t limit) {
        std::size_t count = 1;
        while (count < limit && at + count < plane.size() && plane[at + count] == plane[at]) {
            ++count;
        }
        return count;
    };
    for (std::size_t at = 0; at < plane.size();) {
        std::size_t count = repeats(at, kLongestRun);
        if (count >= kShortestRepeat) {
            append(file, static_cast<Count>(count));
            append(file, plane[at]);
        } else {
            // The literal run grows until a repeat of three starts. For 5 5 7 9 9 9 the count
            // starts at 2, takes in the 7 and stops at the first 9, giving -3 5 5 7, then 3 9.
            while (count < kLongestRun && at + count < plane.size() &&
                   repeats(at + count, kShortestRepeat) < kShortestRepeat) {
                ++count;
            }
            // The sign tells the two kinds of run apart: after a negative count come that many
            // single units, after a positive one a single unit to repeat.
            append(file, static_cast<Count>(-static_cast<int>(count)));
            for (const Unit unit : std::span(plane).subspan(at, count)) {
                append(file, unit);
            }
        }
        at += count;
    }
}

} // namespace

std::string encodeDeviceBitmap(const Bitmap& bitmap, bool texture) {
    const bool translucent = std::ranges::any_of(
        bitmap.pixels, [](u32 pixel) { return alphaOf(pixel) < gfx::kFullAlpha; });
    // Width and height are narrowed to 16 bits, so neither may exceed 65535.
    const tDdbHeader header{
        .width = static_cast<u16>(bitmap.width),
        .height = static_cast<u16>(bitmap.height),
        .format = gfx::kFormatDeviceBitmap | gfx::kFormatKind16Bit,
        .flags = static_cast<u16>(ddb::kRunLength | (translucent ? ddb::kAlphaPlane : 0) |
                                  (texture ? ddb::kPowerOfTwo : 0)),
    };
    std::string file;
    append(file, header);
    // Only the colour plane needs the margin, as it leaves every alpha unchanged.
    appendRuns(file, planeOf(texture ? withColouredMargin(bitmap) : bitmap, header, gfx::toPixel));
    if (translucent) {
        appendRuns(file, planeOf(bitmap, header, alphaOf));
    }
    return file;
}

} // namespace design
