// Defines the font tables for a test executable that does not link the design. Include it in one
// of the executable's files.
#pragma once

#include "design/fonts/design_fonts.h"

inline constinit auto gDesignFonts = design::kFontRows.fonts;

// NOLINTBEGIN(misc-definitions-in-headers)
constinit std::span<tFontEntry> hmi_fonts = gDesignFonts;
constinit std::span<const tFontHeader> hmi_fontHeaders = design::kFontRows.headers;
constinit std::span<const tFontFormat> gfxFontFormats = design::kFontRows.formats;
// NOLINTEND(misc-definitions-in-headers)
