// The fixed bitmaps through which text, translucent and transformed pictures are drawn. Each use
// gives one a new width and height; the planes keep their size. Graphics thread only.
#pragma once

#include "display/target/egl_bitmap.h"
#include "display/target/egl_context.h"

inline tEglBitmap eglColorBmp;   // the pen colour, as the source of an alpha-map blend
inline tEglBitmap eglBlendBmp;   // an even alpha, as the map of one
inline tEglBitmap eglScratchBmp; // a copy of the frame buffer to blend into
inline tEglBitmap eglTextureBmp; // a picture after its transform

// What eglColorBmp will hold once the pending lists have run.
inline u32 eglColorBmpColor = kNoColour;

int egl_CreateWorkBitmaps();
void egl_FreeWorkBitmaps();
