// Moves the cursor and the selection of a text-I/O object, and scrolls its text. Distances count
// characters. For the thread that drives the engine.
#pragma once

#include "display/engine/text_io/text_field.h"

namespace gfx {

// As a distance, with either sign: all the way.
inline constexpr i32 kToTheEnd = 10000;

enum class SelectionMode {
    None,
    ToCursor,
    ToWordBoundary,
    ToStart,
    ToEnd,
    AllCursorAtStart,
    AllCursorAtEnd,
};

// How many characters the field shows at its scroll start.
i32 visibleCount(const TextField& field);

void scrollToCursor(const TextField& field);
void enterCursorMode(const TextField& field, CursorMode mode);

} // namespace gfx

// Returns whether anything moved. Without a cursor mode it is the text that moves, if it scrolls.
bool gfxTextIoCursorCommand(const gfx::TextField& field, i32 distance, bool byWord,
                            gfx::SelectionMode selection);

// Scrolls as far as it takes to keep the cursor in view, and reports its position.
void gfxTextIoMoveCursor(const gfx::TextField& field, i32 distance);

void gfxTextIoMoveSelection(const gfx::TextField& field, i32 distance, gfx::SelectionMode mode);

// False when the whole text fits.
bool gfxTextIoScroll(const gfx::TextField& field, i32 distance);
