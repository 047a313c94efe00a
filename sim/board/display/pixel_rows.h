// The drawing unit's arithmetic on rows of pixels: 1-5-5-5 (u16) or a single 8-bit channel (u8).
// A blend rounds to the nearest value, and marks a 1-5-5-5 pixel opaque if it changes it at all.
// Nothing here keeps state, so any thread may use it.
#pragma once

#include "platform/types.h"

namespace sim {

// Source and destination may overlap.
template <typename Pixel>
void copyRow(Pixel* to, const Pixel* from, int count);

template <typename Pixel>
void fillRow(Pixel* to, Pixel value, int count);

template <typename Pixel>
void blendColourRow(Pixel* to, Pixel colour, u8 alpha, int count);

// With `skipTransparent`, 1-5-5-5 source pixels without their top bit leave the destination alone.
template <typename Pixel>
void blendRow(Pixel* to, const Pixel* from, u8 alpha, bool skipTransparent, int count);

template <typename Pixel>
void blendMappedRow(Pixel* to, const Pixel* from, const u8* alphas, int count);

template <typename Pixel>
struct Texture {
    const Pixel* texels;
    int width; // also the stride
    int rows;
};

// A straight path through a texture in 16.16 texels, one step for each pixel of a row. Texel
// (x, y) reaches from x to x + 1; beyond the edges, the edge texels go on.
struct TextureWalk {
    i64 s;
    i64 t;
    i64 sStep;
    i64 tStep;
};

template <typename Pixel>
void sampleRow(Pixel* to, const Texture<Pixel>& texture, TextureWalk walk, bool filtered,
               int count);

} // namespace sim
