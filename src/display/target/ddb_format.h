// The device-bitmap file (.ddb): a picture in the display controller's own layout, which is read
// straight into video memory.
//
// The header is followed by the colour plane and then, with kAlphaPlane, an 8-bit alpha plane. All
// numbers are little-endian. A raw plane takes PlaneLayout::planeBytes. A run-length encoded plane
// is a series of signed counts in units of one pixel (one byte or two): -n is followed by n
// literal pixels, +n by one pixel to repeat, 0 by nothing; it ends after PlaneLayout::imageBytes.
#pragma once

#include "display/target/image_format.h"
#include "display/target/pixel.h"
#include "display/target/video_buffer.h"

struct tDdbHeader {
    u16 width = 0;
    u16 height = 0;
    u16 format = 0; // see image_format.h; gfx::kFormatDeviceBitmap must be set
    u16 flags = 0;
};
static_assert(sizeof(tDdbHeader) == 8 && std::endian::native == std::endian::little);

namespace ddb {

// Bits of tDdbHeader::flags.
inline constexpr u16 kRunLength = 0x01;
inline constexpr u16 kAlphaPlane = 0x02;
inline constexpr u16 kPowerOfTwo = 0x04;

struct PlaneLayout {
    u32 rowBytes;
    u64 imageBytes;
    u64 planeBytes;
};

constexpr PlaneLayout planeLayout(const tDdbHeader& header, u32 bytesPerPixel) {
    const bool powerOfTwo = (header.flags & kPowerOfTwo) != 0;
    const u32 rowBytes = gfx::planeStride(header.width, bytesPerPixel, powerOfTwo);
    const u64 padded = u64{rowBytes} * gfx::planeRows(header.height, powerOfTwo);
    return {.rowBytes = rowBytes,
            .imageBytes = u64{rowBytes} * header.height,
            .planeBytes = (padded + kVideoAlignment - 1) / kVideoAlignment * kVideoAlignment};
}

} // namespace ddb
