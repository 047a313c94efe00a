/*
 * Turns a Symbol into a square drawing, with its word lettered below.
 */
#include "design/symbols.h"

namespace design {

Drawing draw(const Symbol& symbol, int size) {
    Drawing drawing(symbol.name, size, size);
    Box box = drawing.area();
    if (symbol.word != nullptr) {
        const int shrunk = size * 2 / 3;
        box = {(size - shrunk) / 2, 0, shrunk, shrunk};
        drawing.lettering(symbol.word, {size / 2.0, size * 0.84}, size * 0.38, symbol.colour,
                          Weight::Bold);
    }
    // The flip turns x into -x, so the box first moves left by size: from -size..0 it lands on
    // 0..size.
    if (symbol.mirrored) {
        return drawing.svg("<g transform='scale(-1 1)'>")
            .symbol(symbol.name, box.moved({-size, 0}), symbol.colour)
            .svg("</g>");
    }
    return drawing.symbol(symbol.name, box, symbol.colour);
}

} // namespace design
