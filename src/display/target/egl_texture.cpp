/*
 * Draws bitmaps with the texture unit by adding commands to the current render list. A bitmap
 * without an alpha plane is mapped straight onto the target layer, as an upright rectangle or a
 * transformed quad. One with an alpha plane is transformed into eglTextureBmp instead, alpha first
 * and colour second, and the caller then draws that result upright at the returned pixel.
 * eglTextureBmp is shared, so its size and contents hold just until the next such transformation.
 */
#include "display/target/egl_texture.h"

#include "display/hmi_rt/gfx_error.h"
#include "display/target/render_list.h"
#include "display/target/work_bitmaps.h"

namespace dl = EglDisplayList;

namespace gfx {
namespace {

// Top left, bottom left, bottom right, top right of a bitmap, in 1/16384 device pixels.
using Corners = std::array<Point, 4>;

// The transform has y pointing up, whereas both the bitmap's rows and the device's run downwards.
Corners cornersOf(const tEglBitmap& bitmap, const tEglTransform& m, i32 x, i32 y) {
    // Subtracting c and b turns the upward y of the transform into the device's downward y. With a
    // quarter turn, a = d = 0, b = 16384 and c = -16384, the top right corner of a bitmap 10 wide
    // lands at y - 163840, ten pixels above the first corner. The 64-bit column and row keep the
    // products from overflowing.
    const auto corner = [&](i64 column, i64 row) {
        return Point{static_cast<i32>(x + m.a * column - m.c * row),
                     static_cast<i32>(y - m.b * column + m.d * row)};
    };
    return {corner(0, 0), corner(0, bitmap.height), corner(bitmap.width, bitmap.height),
            corner(bitmap.width, 0)};
}

// A bitmap of 64 by 32 passes by its size alone, one of 48 by 32 just when its powerOfTwo flag is
// set. A refusal is reported here, so callers simply return.
bool checkTextureLayout(const tEglBitmap& bitmap) {
    if (bitmap.powerOfTwo ||
        (std::has_single_bit(bitmap.width) && std::has_single_bit(bitmap.height))) {
        return true;
    }
    HmiGfxReportError(L"ERROR - Texture dimensions are not a power of two!");
    return false;
}

// One plane of a bitmap as the texture unit sees it. The unit has no stride of its own, so a very
// narrow bitmap counts as wide as its padded rows.
struct Texture {
    u32 address;
    u32 width;
    u32 height;
};

// The height is rounded up to a power of two, so 48 rows count as 64. emitQuad scales its
// coordinates to leave the extra rows out.
Texture colourTexture(const tEglBitmap& bitmap) {
    return {bitmap.colour.physicalAddress, bitmap.colourStride() / kPixelBytes,
            std::bit_ceil(bitmap.height)};
}

Texture alphaTexture(const tEglBitmap& bitmap) {
    return {bitmap.alpha.physicalAddress, bitmap.alphaStride(), std::bit_ceil(bitmap.height)};
}

void emitTexture(const Texture& texture) {
    egl_Emit(
        {dl::registerWrite(dl::kRegTexture), dl::addr26(texture.address),
         dl::registerWrite(dl::kRegTextureSize),
         (texture.width & dl::kTextureSizeMask) | (texture.height & dl::kTextureSizeMask) << 16});
}

int emitVertexFormat(u32 format) {
    return egl_Emit({dl::registerWrite(dl::kRegVertexFormat), format});
}

void emitQuad(const Corners& corners, const tEglBitmap& bitmap, const Texture& texture) {
    // The far edges as fractions of the texture: 48 rows in a texture of 64 give v = 0.75 kFxOne.
    // Multiplying before dividing keeps the fraction, which integer division would otherwise drop.
    const u32 u = bitmap.width * dl::kFxOne / texture.width;
    const u32 v = bitmap.height * dl::kFxOne / texture.height;
    const auto x = [&](std::size_t i) { return dl::fxFromQ14(corners[i].x); };
    const auto y = [&](std::size_t i) { return dl::fxFromQ14(corners[i].y); };
    // clang-format off
    egl_Emit({dl::kQuad,
              dl::kVertex, x(0), y(0), 0, 0,
              dl::kVertex, x(1), y(1), 0, v,
              dl::kVertex, x(2), y(2), u, v,
              dl::kVertex, x(3), y(3), u, 0,
              dl::kQuadEnd});
    // clang-format on
}

// Prepares for mapping the bitmap's colour plane straight onto the frame buffer.
void emitDirectTextureState(tEglGC& gc, const tEglBitmap& bitmap, u32 filter) {
    const bool translucent = gc.alpha != kFullAlpha || bitmap.transparent;
    emitTexture(colourTexture(bitmap));
    egl_EmitSurface(gc);
    egl_EmitClipRect(gc);
    egl_SetAlpha(gc, gc.alpha); // it may have been set before this list began
    egl_EmitBlendMode(dl::kBlendTextured |
                      (translucent ? dl::kBlendTranslucent : dl::kBlendOpaque));
    egl_EmitReg10B(filter | (bitmap.transparent ? dl::kTextureTransparent : 0));
}

// Redirects drawing from the layer to one plane of eglTextureBmp. Clipping goes off because the
// clip rectangle is in the layer's pixels. The fill with 0 comes before the quad, since a turned
// quad leaves parts of its bounding box untouched, which would otherwise keep old contents.
void beginTexturePass(const tVideoBuffer& plane, bool is16Bit, u32 stride, const Texture& source) {
    egl_EmitPixelMode(is16Bit ? dl::kPixelMode16 : dl::kPixelMode8);
    egl_EmitClipOff();
    egl_EmitBlendMode(dl::kBlendTextured | dl::kBlendOpaque);
    egl_EmitReg10B(dl::kTextureFiltered);
    fillPlane(plane, is16Bit, stride, eglTextureBmp.height, 0);
    emitTexture(source);
}

// Gives eglTextureBmp the size of the corners' bounding box and returns the box's first pixel.
Point fitTextureBitmap(const Corners& corners) {
    constexpr i32 kMargin = 2;
    const auto [left, right] =
        std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] =
        std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // The shift rounds down, also below zero. Corners from -8192 to 167936, or -0.5 to 10.25
    // pixels, give first = -1 and a last pixel of 10, so the width is 10 + 1 + 2 = 13. The margin
    // counts the last pixel itself and one more beyond it.
    const Point first{left >> kEglFractionBits, top >> kEglFractionBits};
    eglTextureBmp.width = (right >> kEglFractionBits) - first.x + kMargin;
    eglTextureBmp.height = (bottom >> kEglFractionBits) - first.y + kMargin;
    return first;
}

bool checkTextureSpace(const tVideoBuffer& plane, u32 stride, const wchar_t* failure) {
    // Taken in 64 bits, so that a large product cannot wrap round and seem to fit.
    if (u64{stride} * eglTextureBmp.height <= plane.size) {
        return true;
    }
    HmiGfxReportError(failure);
    return false;
}

} // namespace

void fillPlane(const tVideoBuffer& plane, bool is16Bit, u32 strideBytes, u32 rows, u32 value) {
    egl_EmitSurface(plane.physicalAddress, is16Bit, strideBytes);
    egl_EmitFgColor(value);
    // The width comes from the stride, so the padding at the end of each row is filled as well.
    egl_Emit({dl::kFill, dl::xy16(0, 0),
              dl::wh12(is16Bit ? strideBytes / kPixelBytes : strideBytes, rows)});
}

int drawTexturedRectangle(tEglGC& gc, const tEglBitmap& bitmap, i32 x, i32 y) {
    if (!bitmap.colour) {
        return 0;
    }
    if (!checkTextureLayout(bitmap)) {
        return -1;
    }
    emitDirectTextureState(gc, bitmap, 0);
    const u32 left = dl::fxFromQ14(x);
    // The count of 6 must match the values that follow it. The context's transform is not used
    // here, so the caller must pass upright bitmaps.
    return egl_Emit({dl::registerWrite(dl::kRegTextureWalk, 6), 0, dl::kFxOne, 0, 0, 0, dl::kFxOne,
                     dl::kRectangle, dl::fxFromQ14(y), left, 0, left, 0,
                     left + bitmap.width * dl::kFxOne, 0, 0, bitmap.height * dl::kFxOne});
}

int drawTexturedQuad(tEglGC& gc, const tEglBitmap& bitmap, i32 x, i32 y) {
    if (!checkTextureLayout(bitmap)) {
        return -1;
    }
    emitDirectTextureState(gc, bitmap, dl::kTextureFiltered);
    emitVertexFormat(dl::kVerticesTextured);
    emitQuad(cornersOf(bitmap, gc.transform, x, y), bitmap, colourTexture(bitmap));
    // The vertex format outlasts the quad, so it is set back to plain for whatever is drawn next.
    return emitVertexFormat(dl::kVerticesPlain);
}

std::optional<Point> transformIntoTexture(const tEglGC& gc, const tEglBitmap& bitmap, i32 x,
                                          i32 y) {
    if (!checkTextureLayout(bitmap)) {
        return std::nullopt;
    }
    Corners corners = cornersOf(bitmap, gc.transform, x, y);
    const Point first = fitTextureBitmap(corners);
    // Checked after the new size is set, as the strides depend on it, and before the first
    // command, so a refusal adds nothing to the list.
    if (!checkTextureSpace(eglTextureBmp.alpha, eglTextureBmp.alphaStride(),
                           L"ERROR - Insufficient space for alpha Texture!") ||
        !checkTextureSpace(eglTextureBmp.colour, eglTextureBmp.colourStride(),
                           L"ERROR - Insufficient space for color Texture!")) {
        return std::nullopt;
    }
    for (Point& corner : corners) {
        // Makes the corners relative to the work bitmap without losing their fractions: -8192 with
        // first.x = -1 becomes 8192, still half a pixel into its column.
        corner.x = static_cast<i32>(corner.x - i64{first.x} * kEglOne);
        corner.y = static_cast<i32>(corner.y - i64{first.y} * kEglOne);
    }

    beginTexturePass(eglTextureBmp.alpha, false, eglTextureBmp.alphaStride(), alphaTexture(bitmap));
    emitVertexFormat(dl::kVerticesTextured);
    emitQuad(corners, bitmap, alphaTexture(bitmap));

    beginTexturePass(eglTextureBmp.colour, true, eglTextureBmp.colourStride(),
                     colourTexture(bitmap));
    // The textured vertex format of the alpha pass is still in force. Using the same corners makes
    // both planes match pixel for pixel.
    emitQuad(corners, bitmap, colourTexture(bitmap));
    if (emitVertexFormat(dl::kVerticesPlain) != 0) {
        return std::nullopt;
    }
    return first;
}

} // namespace gfx
