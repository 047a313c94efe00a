// Makes the components of a linked font from font files. All throw when a font will not do.
#pragma once

#include "tools/font_linker/ltt_writer.h"

#include <filesystem>

namespace font_linker {

// The first font in the file.
Component readComponent(const std::filesystem::path& file);

// A font to embed that has a single character, `character`, which looks like `shape` in `source`.
Component extractCharacter(const Component& source, char32_t shape, char32_t character);

} // namespace font_linker
