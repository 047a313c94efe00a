// Decodes PNG files into one shared buffer, which only grows. For the thread that drives the
// engine.
#pragma once

#include "display/engine/device/dib.h"

#include <cstdio>
#include <optional>

namespace gfx {

// The display controller addresses a picture with 12 bits a side.
inline constexpr u32 kMaxPictureSide = 4095;

// Gives red, green and blue bytes, and an alpha byte only when some pixel is not opaque. The rows
// stay valid until the next call. Empty when the file is not a sound PNG, or is too large, which
// alone is reported.
std::optional<PixelRows> decodePng(std::FILE* file);

// The next decode allocates the buffer again, as large as it was.
void freePngBuffer();

} // namespace gfx
