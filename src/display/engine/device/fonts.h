// Opens the design's fonts by their X logical font descriptions. Like all of the device layer, for
// the thread that drives the engine.
#pragma once

#include "display/engine/device/font_name.h"
#include "display/target/font/font_request.h"
#include "display/target/font/font_tables.h"

#include <string_view>

// Null on failure, which is reported unless the display is closed.
const tFontHeader* gfxOpenFontByName(std::wstring_view name);

namespace gfx {

// What to ask the font engine for when a name is not one of the design's own.
gfxFontRequest fontRequestFor(const FontName& name);

} // namespace gfx
