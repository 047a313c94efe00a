// The format of a render list: 32-bit words that form packets, one after the other. Coordinates
// are pixels of the drawing surface with y pointing down; strides count pixels of their surface.
#pragma once

#include "platform/types.h"

namespace EglDisplayList {

// Packets, with the words that follow the first.
// clang-format off
inline constexpr u32 kRegisterWrite = 0xF1000000; // see registerWrite()
inline constexpr u32 kCopy          = 0x0F440000; // source address, stride, xy12; the same for the
                                                  // destination; wh12
inline constexpr u32 kFill          = 0x09410000; // xy16, wh12
inline constexpr u32 kAlphaMapBlend = 0x1F000000; // colour address, stride, xy12; alpha stride,
                                                  // xy12; destination xy12; wh12
inline constexpr u32 kRectangle     = 0x05600000; // in fx: top, left, 0, left, 0, right, 0, 0, height
inline constexpr u32 kThinLine      = 0x73000000; // xy16, kThinLineTo, xy16
inline constexpr u32 kWidePolyline  = 0xE1150000; // {kVertex, xy16}..., kWideLineEnd
inline constexpr u32 kWideLine      = 0xE1110000; // the same with two vertices
inline constexpr u32 kWideLinePen   = 0xCE000000; // colour
inline constexpr u32 kFan           = 0x71FF0000; // xy16, {kFanEdgeFrom, xy16, kFanEdgeTo, xy16}...
inline constexpr u32 kQuad          = 0x21180000; // 4 x {kVertex, in fx: x, y, u, v}, kQuadEnd
inline constexpr u32 kInitialise    = 0x40000000;
inline constexpr u32 kEndOfList     = 0xF0C10000; // kInterrupt
inline constexpr u32 kEmptyList     = 0xFF000000; // kInterrupt

// Words inside packets.
inline constexpr u32 kThinLineTo  = 0x04380001;
inline constexpr u32 kVertex      = 0x30000000;
inline constexpr u32 kWideLineEnd = 0xE3000000;
inline constexpr u32 kFanEdgeFrom = 0x71FF0001;
inline constexpr u32 kFanEdgeTo   = 0x07620002;
inline constexpr u32 kQuadEnd     = 0x23000000;
inline constexpr u32 kInterrupt   = 0xFD000000;

// Set-up of the geometry unit, sent once.
inline constexpr u32 kGeometryMode  = 0xC1100000; // 1 word
inline constexpr u32 kViewport      = 0x41000000; // 4 words
inline constexpr u32 kDepthRange    = 0x42000000; // 2 words
inline constexpr u32 kLoadMatrix    = 0x43000000; // 16 words
inline constexpr u32 kViewVolumeXy  = 0x44000000; // 4 words
inline constexpr u32 kViewVolumeZ   = 0x45000000; // 2 words

// Registers that packets write.
inline constexpr u32 kRegTextureWalk   = 0x0030; // in fx texels: s, ds/dx, ds/dy, t, dt/dx, dt/dy
inline constexpr u32 kRegPerspective   = 0x0036; // 3 registers
inline constexpr u32 kRegListStatus    = 0x009A;
inline constexpr u32 kRegMode          = 0x0108;
inline constexpr u32 kRegLineMode      = 0x0109;
inline constexpr u32 kRegBlendMode     = 0x010A;
inline constexpr u32 kRegTextureMode   = 0x010B;
inline constexpr u32 kRegCopyMode      = 0x010C;
inline constexpr u32 kRegSurface       = 0x0110;
inline constexpr u32 kRegSurfaceStride = 0x0111;
inline constexpr u32 kRegTexture       = 0x0113;
inline constexpr u32 kRegClip          = 0x0115; // x min, x max, y min, y max
inline constexpr u32 kRegTextureSize   = 0x0119;
inline constexpr u32 kRegTextureOffset = 0x011B;
inline constexpr u32 kRegAlphaMap      = 0x011D; // 64-byte aligned
inline constexpr u32 kRegColour        = 0x0120;
inline constexpr u32 kRegAlpha         = 0x0122;
inline constexpr u32 kRegVertexFormat  = 0x2010;

// kRegMode
inline constexpr u32 kPixelModeMask = 0x18000;
inline constexpr u32 kPixelMode16   = 0x08000;
inline constexpr u32 kPixelMode8    = 0;
inline constexpr u32 kClipOn        = 0x00300;

// kRegLineMode
inline constexpr u32 kLineTranslucent = 0x80;
inline constexpr u32 kLineWidthShift  = 24;
inline constexpr u32 kLineWidthMask   = 0x1F; // width - 1

// kRegBlendMode
inline constexpr u32 kBlendOpaque      = 0x600;
inline constexpr u32 kBlendTranslucent = 0x680;
inline constexpr u32 kBlendTextured    = 0x20000000; // added to either

// kRegTextureMode
inline constexpr u32 kTextureFiltered    = 0x000020;
inline constexpr u32 kTextureTransparent = 0x200000; // texels without their top bit are not drawn

// kRegCopyMode
inline constexpr u32 kCopyTransparent = 2; // likewise for the source of a copy

// kRegVertexFormat
inline constexpr u32 kVerticesPlain    = 96;
inline constexpr u32 kVerticesTextured = 40;

inline constexpr u32 kCoordinateMask  = 0x0FFF;
inline constexpr u32 kTextureSizeMask = 0x1FFF;
inline constexpr u32 kAddress26Mask   = 0x03FFFFFF;
inline constexpr u32 kAddress27Mask   = 0x07FFFFFF;
inline constexpr u32 kSegmentBit      = 0x04000000; // must be equal in source and surface
inline constexpr u32 kFxOne           = 0x10000;
// clang-format on

// Followed by `count` values for consecutive registers.
constexpr u32 registerWrite(u32 firstRegister, u32 count = 1) {
    return kRegisterWrite | count << 16 | firstRegister;
}

constexpr u32 xy12(u32 x, u32 y) { return (x & kCoordinateMask) | (y & kCoordinateMask) << 16; }
constexpr u32 wh12(u32 width, u32 height) { return xy12(width, height); }
constexpr u32 xy16(i32 x, i32 y) { return static_cast<u16>(x) | u32{static_cast<u16>(y)} << 16; }
constexpr u32 addr26(u32 physicalAddress) { return physicalAddress & kAddress26Mask; }
constexpr u32 addr27(u32 physicalAddress) { return physicalAddress & kAddress27Mask; }

// Signed 16.16 fixed point, from whole pixels and from the engine's 1/16384 pixels.
constexpr u32 fx(i32 pixels) { return static_cast<u32>(pixels) << 16; }
constexpr u32 fxFromQ14(i32 q14) { return static_cast<u32>(q14) << 2; }

constexpr u32 lineMode(u32 widthMinusOne, bool translucent) {
    return (widthMinusOne & kLineWidthMask) << kLineWidthShift |
           (translucent ? kLineTranslucent : 0);
}

} // namespace EglDisplayList
