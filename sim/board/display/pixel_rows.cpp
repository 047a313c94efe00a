// The blends are written without branches and wholly in 16-bit arithmetic, so that the compiler
// turns each loop into vector instructions on eight or more pixels at once.
#include "sim/board/display/pixel_rows.h"

#include "display/target/pixel.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace sim {

namespace {

constexpr u16 kChannelMask = 0x1F;
constexpr int kGreenShift = 5;
constexpr int kRedShift = 10;

// Added before a division by 255, so that it rounds.
constexpr u16 kHalfOf255 = 128;

// (over * alpha + under * (255 - alpha)) / 255, rounded; exact for values up to 255.
inline u16 mixChannel(u16 under, u16 over, u16 alpha) {
    const auto sum = static_cast<u16>(
        over * alpha + under * static_cast<u16>(gfx::kFullAlpha - alpha) + kHalfOf255);
    return static_cast<u16>(sum + (sum >> 8)) >> 8;
}

inline u8 mix(u8 under, u8 over, u16 alpha) {
    return static_cast<u8>(mixChannel(under, over, alpha));
}

inline u16 mix(u16 under, u16 over, u16 alpha) {
    const auto channel = [&](int shift) {
        return static_cast<u16>(
            mixChannel((under >> shift) & kChannelMask, (over >> shift) & kChannelMask, alpha)
            << shift);
    };
    const u16 opaque = alpha != 0 ? gfx::kOpaqueBit : 0;
    return (under & gfx::kOpaqueBit) | opaque | channel(kRedShift) | channel(kGreenShift) |
           channel(0);
}

inline bool isOpaque(u8 /*pixel*/) { return true; }
inline bool isOpaque(u16 pixel) { return (pixel & gfx::kOpaqueBit) != 0; }

// The filter weighs all channels in one multiplication, each in a 21-bit lane of its own.
constexpr int kLaneBits = 21;
constexpr int kFractionBits = 16;
constexpr int kWeightBits = 8;
constexpr u64 kWholeWeight = 1U << kWeightBits;
constexpr i64 kHalfTexel = 1 << (kFractionBits - 1);

inline u64 toLanes(u8 texel) { return texel; }

inline u64 toLanes(u16 texel) {
    const auto lane = [&](int shift) { return u64{texel} >> shift & kChannelMask; };
    return lane(0) | lane(kGreenShift) << kLaneBits | lane(kRedShift) << 2 * kLaneBits;
}

inline u8 fromLanes(u64 lanes, u8 /*nearest*/) {
    return static_cast<u8>((lanes + kHalfTexel) >> kFractionBits);
}

inline u16 fromLanes(u64 lanes, u16 nearest) {
    const auto lane = [&](int index) {
        return ((lanes >> index * kLaneBits & ((1U << kLaneBits) - 1)) + kHalfTexel) >>
               kFractionBits;
    };
    return static_cast<u16>((nearest & gfx::kOpaqueBit) | lane(2) << kRedShift |
                            lane(1) << kGreenShift | lane(0));
}

inline i64 clampTexel(i64 index, int size) { return std::clamp<i64>(index, 0, size - 1); }

template <typename Pixel>
inline Pixel nearestTexel(const Texture<Pixel>& texture, i64 s, i64 t) {
    return texture.texels[clampTexel(t >> kFractionBits, texture.rows) * texture.width +
                          clampTexel(s >> kFractionBits, texture.width)];
}

template <typename Pixel>
inline Pixel filteredTexel(const Texture<Pixel>& texture, i64 s, i64 t) {
    const i64 x = s - kHalfTexel;
    const i64 y = t - kHalfTexel;
    const i64 left = clampTexel(x >> kFractionBits, texture.width);
    const i64 right = clampTexel((x >> kFractionBits) + 1, texture.width);
    const Pixel* upper =
        texture.texels + clampTexel(y >> kFractionBits, texture.rows) * texture.width;
    const Pixel* lower =
        texture.texels + clampTexel((y >> kFractionBits) + 1, texture.rows) * texture.width;
    // Most of a dashboard's pictures is flat colour.
    if (upper[left] == upper[right] && lower[left] == lower[right] && upper[left] == lower[left]) {
        return upper[left];
    }
    const u64 across = static_cast<u8>(x >> (kFractionBits - kWeightBits));
    const u64 down = static_cast<u8>(y >> (kFractionBits - kWeightBits));
    const auto alongRow = [&](const Pixel* row) {
        return toLanes(row[left]) * (kWholeWeight - across) + toLanes(row[right]) * across;
    };
    const Pixel nearest =
        (down < kWholeWeight / 2 ? upper : lower)[across < kWholeWeight / 2 ? left : right];
    return fromLanes(alongRow(upper) * (kWholeWeight - down) + alongRow(lower) * down, nearest);
}

// Half of what the cluster blends through maps lies in the transparent margins of glyphs and
// pictures, which leave the row as it was. They are passed over eight alpha values at a time.
bool anyVisible(const u8* alphas) {
    u64 eight = 0;
    std::memcpy(&eight, alphas, sizeof eight);
    return eight != 0;
}

// From the first alpha value that is not 0 to just after the last one.
std::pair<int, int> visiblePart(const u8* alphas, int count) {
    constexpr int kEight = sizeof(u64);
    int first = 0;
    while (first + kEight <= count && !anyVisible(alphas + first)) {
        first += kEight;
    }
    while (first < count && alphas[first] == 0) {
        ++first;
    }
    int end = count;
    while (end - kEight >= first && !anyVisible(alphas + end - kEight)) {
        end -= kEight;
    }
    while (end > first && alphas[end - 1] == 0) {
        --end;
    }
    return {first, end};
}

} // namespace

template <typename Pixel>
void copyRow(Pixel* to, const Pixel* from, int count) {
    std::memmove(to, from, count * sizeof(Pixel));
}

template <typename Pixel>
void fillRow(Pixel* to, Pixel value, int count) {
    std::fill_n(to, count, value);
}

template <typename Pixel>
void blendColourRow(Pixel* to, Pixel colour, u8 alpha, int count) {
    for (int i = 0; i < count; ++i) {
        to[i] = mix(to[i], colour, alpha);
    }
}

template <typename Pixel>
void blendRow(Pixel* to, const Pixel* from, u8 alpha, bool skipTransparent, int count) {
    const u16 opaqueAlpha = alpha;
    const u16 transparentAlpha = skipTransparent ? 0 : alpha;
    for (int i = 0; i < count; ++i) {
        to[i] = mix(to[i], from[i], isOpaque(from[i]) ? opaqueAlpha : transparentAlpha);
    }
}

template <typename Pixel>
void blendMappedRow(Pixel* to, const Pixel* from, const u8* alphas, int count) {
    const auto [first, end] = visiblePart(alphas, count);
    for (int i = first; i < end; ++i) {
        to[i] = mix(to[i], from[i], alphas[i]);
    }
}

template <typename Pixel>
void sampleRow(Pixel* to, const Texture<Pixel>& texture, TextureWalk walk, bool filtered,
               int count) {
    const Texture<Pixel> source = texture; // a local copy cannot alias the row
    for (int i = 0; i < count; ++i, walk.s += walk.sStep, walk.t += walk.tStep) {
        to[i] =
            filtered ? filteredTexel(source, walk.s, walk.t) : nearestTexel(source, walk.s, walk.t);
    }
}

template void copyRow(u8*, const u8*, int);
template void copyRow(u16*, const u16*, int);
template void fillRow(u8*, u8, int);
template void fillRow(u16*, u16, int);
template void blendColourRow(u8*, u8, u8, int);
template void blendColourRow(u16*, u16, u8, int);
template void blendRow(u8*, const u8*, u8, bool, int);
template void blendRow(u16*, const u16*, u8, bool, int);
template void blendMappedRow(u8*, const u8*, const u8*, int);
template void blendMappedRow(u16*, const u16*, const u8*, int);
template void sampleRow(u8*, const Texture<u8>&, TextureWalk, bool, int);
template void sampleRow(u16*, const Texture<u16>&, TextureWalk, bool, int);

} // namespace sim
