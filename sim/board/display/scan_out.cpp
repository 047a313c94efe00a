/*
 * Builds the panel's picture from the controller's registers and video memory. `scanOut` fills the
 * picture with the background colour, then goes through the layers from the bottom up: `readLayer`
 * decodes one layer's registers into a `Layer`, and `compose` picks the pixel type and lays its
 * rows over what is already there. Its result decides whether black is see-through in the layers
 * that follow. Nothing is kept between calls.
 */
#include "sim/board/display/scan_out.h"

#include "display/target/controller_registers.h"
#include "display/target/pixel.h"
#include "sim/board/display/geometry.h"

namespace sim {

namespace reg = gfx::reg;

namespace {

constexpr u32 kUnit = reg::unitBase(0);
constexpr u32 kRgbMask = 0xFFFFFF;
constexpr u32 kAlphaShift = 24;
constexpr u32 kOpaque = 0xFF000000;

// To 0xAARRGGBB. A five-bit channel repeats its top bits, so that 31 becomes 255.
inline u32 toArgb(u16 pixel) {
    // Each channel moves to the top five bits of its byte, and its top three bits fill the gap
    // below: 16 becomes 128 | 4 = 132. The mask drops bits that the shift carries into the byte of
    // the next channel.
    const u32 high = (pixel & gfx::kRedBits) << 9 | (pixel & gfx::kGreenBits) << 6 |
                     (pixel & gfx::kBlueBits) << 3;
    return high | (high >> 5 & 0x070707) | ((pixel & gfx::kOpaqueBit) != 0 ? kOpaque : 0);
}

// The palette is not modelled: indices show as grey levels.
inline u32 toArgb(u8 index) { return kOpaque | index * 0x010101U; }

inline u32 toArgb(u32 pixel) { return pixel; }

// Two channels at a time, each rounded like a division by 255.
inline u32 mix(u32 under, u32 over, u32 alpha) {
    // A channel has 16 bits to itself. The largest sum, 255 * 255 + 128 = 65153, still fits after
    // a 256th of it is added, so nothing carries into the neighbour.
    constexpr u32 kLanes = 0x00FF00FF;
    constexpr u32 kHalfOf255InEachLane = 0x00800080;
    const auto lanes = [&](int shift) {
        const u32 sum = (over >> shift & kLanes) * alpha +
                        (under >> shift & kLanes) * (gfx::kFullAlpha - alpha) +
                        kHalfOf255InEachLane;
        return ((sum + (sum >> 8 & kLanes)) >> 8 & kLanes) << shift;
    };
    return (lanes(0) | lanes(8)) & kRgbMask;
}

struct Layer {
    Box window; // on the panel
    u32 firstPixel;
    u32 stride; // bytes
    u32 bytesPerPixel;
    u32 constantAlpha;
    bool perPixelAlpha;
    u32 key; // 0x00RRGGBB, or kNoKey
    u32 secondKey;
};

// Colours are compared with their top byte cleared, so this value matches none.
constexpr u32 kNoKey = ~kRgbMask;

Layer readLayer(const RegisterFile& registers, const reg::Layer& at, bool lowest) {
    const auto word = [&](u32 offset) {
        return offset == reg::kAbsent ? 0 : registers.read(kUnit + offset);
    };
    // An absent register must reach `word` without the part added, or it would no longer be
    // recognised and some other register would be read.
    const auto field = [&](u32 offset, u32 part) {
        return static_cast<int>(
            static_cast<u16>(word(offset == reg::kAbsent ? offset : offset + part)));
    };
    // Positions are 16-bit and thus never negative. The height comes from the last row: 479 with
    // nothing clipped off gives 480 rows.
    const int x = field(at.window, reg::kFieldX);
    const int y = field(at.window, reg::kFieldY);
    const int width = field(at.window, reg::kFieldWidth) - field(at.clippedOff, reg::kFieldX);
    const int height =
        field(at.window, reg::kFieldLastRow) + 1 - field(at.clippedOff, reg::kFieldY);

    const u32 directBytes = (word(at.mode) & reg::kMode32Bit) != 0 ? sizeof(u32) : sizeof(u16);
    const u32 blend = word(at.blend);
    const bool constant = (blend & reg::kBlendConstant) == reg::kBlendConstant;
    // The key goes through the same widening as the pixels, so that equal 1-5-5-5 colours compare
    // equal. A key of 0 counts as none, which keeps black visible in the lowest layer.
    const u32 key = toArgb(static_cast<u16>(word(at.colourKey))) & kRgbMask;
    return {
        .window = {x, y, x + width, y + height},
        .firstPixel = word(at.firstPixel),
        .stride = (word(at.format) >> reg::kStrideShift & reg::kStrideMask) * reg::kStrideUnit,
        .bytesPerPixel = (word(at.format) & reg::kDirectColour) != 0 ? directBytes : 1,
        .constantAlpha = constant ? static_cast<u8>(blend) : gfx::kFullAlpha,
        .perPixelAlpha = (blend & reg::kBlendPerPixel) == reg::kBlendPerPixel,
        .key = key != 0 ? key : kNoKey,
        .secondKey = lowest ? kNoKey : 0,
    };
}

template <typename Pixel>
void composeRow(u32* to, const Pixel* from, int count, const Layer layer) {
    // Checked outside the loops, which must stay free of branches to be vectorised.
    const auto keyed = [&](u32 rgb) { return (rgb == layer.key) | (rgb == layer.secondKey); };
    // Without any alpha a pixel either replaces what is below or leaves it, so no multiplication
    // is needed.
    if (layer.constantAlpha == gfx::kFullAlpha && !layer.perPixelAlpha) {
        for (int i = 0; i < count; ++i) {
            const u32 rgb = toArgb(from[i]) & kRgbMask;
            const u32 under = to[i];
            to[i] = keyed(rgb) ? under : rgb;
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const u32 argb = toArgb(from[i]);
        // Per-pixel alpha wins over the constant one. For 1-5-5-5 pixels it is 255 or 0, by the
        // top bit.
        const u32 alpha = layer.perPixelAlpha ? argb >> kAlphaShift : layer.constantAlpha;
        to[i] = mix(to[i], argb, keyed(argb & kRgbMask) ? 0 : alpha);
    }
}

template <typename Pixel>
bool composeAs(const Layer& layer, const VideoArena& arena, Picture& picture) {
    // The window's left and top are never negative, so only its right and bottom can be cut, and
    // `firstPixel` still belongs to the box's first corner.
    const Box box = layer.window.within({0, 0, picture.width, picture.height});
    if (box.empty()) {
        return false;
    }
    // The last row counts only up to its last pixel: 480 rows of 800 16-bit pixels with a stride
    // of 2048 need 2048 * 479 + 1600 = 982592 bytes.
    const u64 bytes = u64{layer.stride} * (box.height() - 1) + box.width() * sizeof(Pixel);
    const u8* row = arena.at(layer.firstPixel, bytes);
    if (row == nullptr || layer.firstPixel % sizeof(Pixel) != 0) {
        return false;
    }
    for (int y = box.top; y < box.bottom; ++y, row += layer.stride) {
        composeRow(&picture.at(box.left, y), reinterpret_cast<const Pixel*>(row), box.width(),
                   layer);
    }
    return true;
}

// False when nothing of the layer can be shown.
bool compose(const Layer& layer, const VideoArena& arena, Picture& picture) {
    switch (layer.bytesPerPixel) {
    case sizeof(u8): return composeAs<u8>(layer, arena, picture);
    case sizeof(u16): return composeAs<u16>(layer, arena, picture);
    default: return composeAs<u32>(layer, arena, picture);
    }
}

} // namespace

void scanOut(const RegisterFile& registers, const VideoArena& arena, Picture& picture) {
    const u32 control = registers.read(kUnit + reg::kDisplayControl, sizeof(u16));
    if ((control & reg::kOutputOn) == 0) {
        std::ranges::fill(picture.pixels, 0);
        return;
    }
    std::ranges::fill(picture.pixels, registers.read(kUnit + reg::kBackground) & kRgbMask);
    // Stays true until a layer has really been drawn. If layer 0 is enabled but cannot be shown,
    // layer 1 still counts as the lowest and keeps its black.
    bool lowest = true;
    for (std::size_t number = 0; number < reg::kLayers.size(); ++number) {
        if ((control >> number & 1) != 0 &&
            compose(readLayer(registers, reg::kLayers[number], lowest), arena, picture)) {
            lowest = false;
        }
    }
}

} // namespace sim
