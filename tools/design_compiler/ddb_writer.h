// Encodes pictures as the device bitmaps that the render target loads without decoding.
#pragma once

#include "tools/design_compiler/renderer.h"

namespace design {

// The contents of a run-length encoded .ddb file, with an alpha plane unless every pixel is
// opaque. A texture, which can be turned and scaled, gets the power-of-two layout.
std::string encodeDeviceBitmap(const Bitmap& bitmap, bool texture);

} // namespace design
