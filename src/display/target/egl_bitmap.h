// Bitmaps that the display controller draws from. Graphics thread only. Functions that return int
// give 0 or -1.
#pragma once

#include "display/target/pixel.h"
#include "display/target/raster.h"
#include "display/target/video_buffer.h"

// Bytes between rows of the font texture.
inline constexpr u32 kFontTextureStride = 2048;

struct tEglBitmap {
    u32 width = 0;
    u32 height = 0;
    tVideoBuffer colour{}; // 1-5-5-5 pixels; without it the alpha plane is drawn in the pen colour
    tVideoBuffer alpha{};  // 8 bits a pixel, or none
    bool transparent = false;   // pixels without their top bit are not drawn
    bool powerOfTwo = false;    // rows are laid out for a texture
    bool inFontTexture = false; // alpha rows are kFontTextureStride apart
    bool borrowed = false;      // the planes belong to someone else

    // In bytes.
    u32 colourStride() const { return gfx::planeStride(width, gfx::kPixelBytes, powerOfTwo); }
    u32 alphaStride() const {
        return inFontTexture ? kFontTextureStride : gfx::planeStride(width, 1, powerOfTwo);
    }
};

// These three give null on failure. The owner's bitmap option chooses the power-of-two layout.
tEglBitmap* egl_BitmapAllocRecord();
tEglBitmap* egl_BitmapCreate(const gfxDIB& source, const gfxRaster* owner);
tEglBitmap* egl_BitmapFromMemory(const gfxMonoDIB& source, bool powerOfTwo = false);

// Needs a current target.
int egl_BitmapInit(tEglBitmap& bitmap, const gfxDIB& source, bool powerOfTwo);
int egl_BitmapInitFromMemory(tEglBitmap& bitmap, const gfxMonoDIB& source, bool powerOfTwo);

// Pending lists may still draw a bitmap, so its memory is freed only when the next update begins.
void egl_BitmapDelete(tEglBitmap* bitmap);
void egl_QueueImageDelete(tEglBitmap* bitmap);

// Waits for the controller to go idle, if anything is queued.
void egl_FlushImageDeletes();

// Queues the raster's colour bitmap for deletion; false when it has none.
bool DrvRasterFreeBitmap(gfxRaster& raster);
