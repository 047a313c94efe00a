// How the tables of telltales and warning icons describe a symbol.
#pragma once

#include "tools/design_compiler/drawing.h"

namespace design {

struct Symbol {
    const char* name;
    Colour colour;
    const char* word = nullptr; // lettered under the symbol, which shrinks to make room
    bool mirrored = false;
};

Drawing draw(const Symbol& symbol, int size);

} // namespace design
