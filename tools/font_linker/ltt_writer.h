// Writes the linked-font format that the rasterizer kit's loader reads.
#pragma once

#include "display/target/font/fontkit/ltt_file.h"

#include <string>
#include <vector>

namespace font_linker {

struct Component {
    std::string name;
    std::string fileName; // beside the linked font; empty = the data is embedded
    std::string data;
    u16 glyphCount = 0;
    LttCoverage coverage{};
};

// The first component is the primary one. Throws when the components do not fit the format.
std::string writeLinkedFont(const std::string& name, const std::vector<Component>& components);

} // namespace font_linker
